#include "platform/draw/fill_scale.h"

#include <algorithm>

OverviewFit FitOverview(int columns, int rows, int room_width, int room_height, int most_width, int most_height, int bar) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  most_width = std::max(most_width, 1);
  most_height = std::max(most_height, 1);
  room_width = std::clamp(room_width, 1, most_width);
  room_height = std::clamp(room_height, 1, most_height);
  OverviewFit fit;
  fit.cell = std::max(1, std::min(room_width / columns, room_height / rows));
  // Pictures as large as the whole map at a pixel a cell can be (millions of cells) are measured wide.
  const long long picture_width = static_cast<long long>(fit.cell) * columns;
  const long long picture_height = static_cast<long long>(fit.cell) * rows;
  // A bar takes room from the other way, which may then need its own.
  fit.across_bar = picture_width > most_width;
  fit.down_bar = picture_height > most_height;
  if (fit.across_bar && !fit.down_bar) fit.down_bar = picture_height + bar > most_height;
  if (fit.down_bar && !fit.across_bar) fit.across_bar = picture_width + bar > most_width;
  fit.view_width = static_cast<int>(std::min<long long>(picture_width, std::max(1, most_width - (fit.down_bar ? bar : 0))));
  fit.view_height = static_cast<int>(std::min<long long>(picture_height, std::max(1, most_height - (fit.across_bar ? bar : 0))));
  fit.width = fit.view_width + (fit.down_bar ? bar : 0);
  fit.height = fit.view_height + (fit.across_bar ? bar : 0);
  return fit;
}
