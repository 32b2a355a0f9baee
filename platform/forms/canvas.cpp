/*
 * Keeps the drawing of a window or picture box as an image in memory, so that a repaint only has
 * to copy it. A drawing method has CanvasState::Ensure bring the image to the widget's size,
 * paints into it, moves the current position and calls Changed, which asks the widget for a
 * repaint; PaintOn copies the image to its target. The background picture is held apart from the
 * image, so Wipe can lay it down afresh. When the area shrinks, the larger memory stays in `store`
 * and the image becomes a view of its top left corner.
 */
#include "platform/forms/canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/draw/surface_qt.h"
#include "platform/forms/internal/colors.h"
#include "platform/forms/internal/peer.h"
#include "platform/forms/internal/text_codec.h"

namespace {

// An image of `width` x `height` over the top left of `store`'s memory, which it keeps alive.
QImage ViewOf(const std::shared_ptr<QImage>& store, int width, int height) {
  // The row stride is the store's, so a narrower view skips the rest of each row. The shared_ptr
  // on the heap is deleted once the last image using these pixels goes, so a view stays valid even
  // after CanvasState drops its store.
  return QImage(
      store->bits(), width, height, store->bytesPerLine(), store->format(),
      [](void* kept) { delete static_cast<std::shared_ptr<QImage>*>(kept); }, new std::shared_ptr<QImage>(store));
}

}  // namespace

QImage& CanvasState::Ensure() {
  QImage& shown = SurfaceImage(image);
  const QImage& background = SurfaceImage(picture);
  // The image is the size of the area that shows it; what lies beyond a shrunk area is lost.
  const int width = std::max(1, widget ? widget->width() : std::max(shown.width(), background.width()));
  // At least 1, as a QImage without width or height is null and cannot be painted on. Without a
  // widget the larger of image and picture counts in each direction.
  const int height = std::max(1, widget ? widget->height() : std::max(shown.height(), background.height()));
  if (shown.width() == width && shown.height() == height) return shown;
  const QColor fill = back ? back() : QColor(Qt::black);
  // Only an image nobody else holds may become a view: a copy someone kept must not change under it.
  const bool sole = !shown.isNull() && shown.isDetached() && shown.format() == QImage::Format_RGB32;
  // Equal addresses mean the image is still the view made earlier; an image put in its place since
  // has other memory, and the old store must not be used for it.
  const bool within_store = sole && store && shown.constBits() == store->constBits();
  // First shrink: from 400x300 to 200x150 no pixel is copied. If one side grows while the other
  // shrinks, the image is built anew below.
  if (sole && !within_store && width <= shown.width() && height <= shown.height()) {
    // Moved, not copied: a second holder of the pixels would make bits() in ViewOf copy them.
    store = std::make_shared<QImage>(std::move(shown));
    shown = ViewOf(store, width, height);
    return shown;
  }
  if (within_store && width <= store->width() && height <= store->height()) {
    const int old_width = shown.width(), old_height = shown.height();
    shown = ViewOf(store, width, height);
    // Area the image did not cover yet shows the background picture on the back colour, as a new one.
    const QRect exposed[] = {QRect(old_width, 0, width - old_width, height),
                             QRect(0, old_height, std::min(width, old_width), height - old_height)};
    // The store still holds old pixels here, so they must be painted over. Growing from 200x150 to
    // 300x200 exposes (200, 0) at 100x200 and (0, 150) at 200x50, which do not overlap; a side
    // that shrank gives an empty rectangle.
    QPainter painter(&shown);
    for (const QRect& area : exposed) {
      if (area.isEmpty()) continue;
      painter.fillRect(area, fill);
      if (background.isNull()) continue;
      painter.setClipRect(area);
      painter.drawImage(0, 0, background);
      painter.setClipping(false);
    }
    return shown;
  }
  // If the image is a view, it holds its own reference to the memory, so its pixels can still be
  // drawn into the new image below.
  store.reset();
  QImage grown(width, height, QImage::Format_RGB32);
  grown.fill(fill);
  QPainter painter(&grown);
  // Area the image did not cover yet shows the background picture; what was drawn stays on top.
  if (!background.isNull()) painter.drawImage(0, 0, background);
  if (!shown.isNull()) painter.drawImage(0, 0, shown);
  // Ended before the assignment, since Qt copies all the pixels of an image that a painter is
  // still active on.
  painter.end();
  shown = grown;
  return shown;
}

void CanvasState::Wipe() {
  QImage& shown = Ensure();
  shown.fill(back ? back() : QColor(Qt::black));
  if (!picture.Empty()) {
    QPainter painter(&shown);
    painter.drawImage(0, 0, SurfaceImage(picture));
  }
}

void CanvasState::Changed() {
  // Only schedules a paint, so many drawing calls in a row cost one repaint.
  if (widget) widget->update();
}

void CanvasState::PaintOn(QWidget* target) const {
  QPainter painter(target);
  const QImage& shown = SurfaceImage(image);
  const QRect area = target->rect();
  // The image is not resized while painting, so it may be smaller than the target, or null before
  // the first drawing call; the back colour then covers what it leaves free.
  if (shown.width() < area.width() || shown.height() < area.height()) {
    painter.fillRect(area, back ? back() : QColor(Qt::black));
    if (shown.isNull() && !picture.Empty()) painter.drawImage(0, 0, SurfaceImage(picture));
  }
  if (!shown.isNull()) painter.drawImage(0, 0, shown);
}

namespace {
QColor Pen(const CanvasState& state, int32_t colour) {
  if (colour == -1) return state.fore ? state.fore() : QColor(Qt::black);
  return ToQColor(colour);
}

// A one-pixel line that leaves out its last point, as the game's drawing expects.
void ThinLine(QImage& image, int x1, int y1, int x2, int y2, QRgb colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // Bresenham's method: dy is negative, so one error term steers both axes. From (0, 0) to (3, 1)
  // it starts at 2 and sets (0, 0), (1, 0) and (2, 1). A line whose ends are equal sets nothing.
  int error = dx + dy;
  while (x1 != x2 || y1 != y2) {
    // Points outside are skipped one by one, so a line that starts outside still enters the image
    // at the right place.
    if (image.valid(x1, y1)) image.setPixel(x1, y1, colour);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int Round(float value) { return static_cast<int>(std::lround(value)); }
}  // namespace

Canvas::Canvas() : state_(std::make_unique<CanvasState>()) {}
// Defined here because unique_ptr needs the complete CanvasState to delete it, and the header only
// declares that type.
Canvas::~Canvas() = default;
// The pointer's constness does not reach the state, so const methods such as Point can still have
// Ensure resize the image.
CanvasState& Canvas::State() const { return *state_; }

Surface& Canvas::Image() {
  state_->Ensure();
  return state_->image;
}

Surface& Canvas::PictureSurface() { return state_->picture; }

void Canvas::Cls() {
  state_->Wipe();
  state_->current_x = 0;
  state_->current_y = 0;
  state_->Changed();
}

void Canvas::PSet(float x, float y, int32_t colour) {
  QImage& image = state_->Ensure();
  const QColor pen = Pen(*state_, colour);
  if (state_->draw_width <= 1) {
    if (image.valid(Round(x), Round(y))) image.setPixel(Round(x), Round(y), pen.rgb());
  } else {
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen);
    // A wide pen leaves a round dot: width 5 gives a radius of 2.5.
    painter.drawEllipse(QPointF(x, y), state_->draw_width / 2.0, state_->draw_width / 2.0);
  }
  state_->current_x = x;
  state_->current_y = y;
  state_->Changed();
}

void Canvas::Line(float x1, float y1, float x2, float y2, int32_t colour) {
  QImage& image = state_->Ensure();
  const QColor pen = Pen(*state_, colour);
  if (state_->draw_width <= 1) {
    ThinLine(image, Round(x1), Round(y1), Round(x2), Round(y2), pen.rgb());
  } else {
    QPainter painter(&image);
    // Unlike the thin line, this one covers its end point: the round caps reach half the pen width
    // past both ends.
    painter.setPen(QPen(pen, state_->draw_width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  state_->current_x = x2;
  state_->current_y = y2;
  state_->Changed();
}

void Canvas::Box(float x1, float y1, float x2, float y2, int32_t colour, bool filled) {
  QImage& image = state_->Ensure();
  const QColor pen = Pen(*state_, colour);
  // Both corners belong to the box: (10, 10) to (20, 20) is 11x11 pixels. Corners may come in any
  // order.
  const QRect box = QRect(QPoint(Round(x1), Round(y1)), QPoint(Round(x2), Round(y2))).normalized();
  QPainter painter(&image);
  if (filled) {
    // A filled box takes the pen colour; FillColor and FillStyle play no part.
    painter.fillRect(box, pen);
  } else {
    if (state_->fill_style == 0) painter.fillRect(box, ToQColor(state_->fill_colour));
    QPen outline(pen, state_->draw_width);
    // Keeps the corners of a wide outline square; QPen's default join would bevel them.
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so 10x10 is
    // passed for an 11x11 box.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  state_->current_x = x2;
  state_->current_y = y2;
  state_->Changed();
}

void Canvas::Circle(float x, float y, float radius, int32_t colour) {
  QImage& image = state_->Ensure();
  QPainter painter(&image);
  painter.setPen(QPen(Pen(*state_, colour), state_->draw_width));
  if (state_->fill_style == 0) {
    painter.setBrush(ToQColor(state_->fill_colour));
  } else {
    painter.setBrush(Qt::NoBrush);
  }
  painter.drawEllipse(QPointF(x, y), radius, radius);
  state_->current_x = x;
  state_->current_y = y;
  state_->Changed();
}

void Canvas::Print(const std::string& text, bool new_line) {
  QImage& image = state_->Ensure();
  const QFont font = state_->widget ? state_->widget->font() : QFont();
  const QFontMetrics metrics(font);
  const QString shown = ToQt(text);
  const int width = metrics.horizontalAdvance(shown);
  QPainter painter(&image);
  painter.setFont(font);
  if (!state_->font_transparent) {
    painter.fillRect(QRectF(state_->current_x, state_->current_y, width, metrics.height()),
                     state_->back ? state_->back() : QColor(Qt::black));
  }
  painter.setPen(Pen(*state_, -1));
  // The current position is the top of the text, while drawText wants the baseline, hence the
  // ascent.
  painter.drawText(QPointF(state_->current_x, state_->current_y + metrics.ascent()), shown);
  if (new_line) {
    // The next line starts at the left edge, not where this print began.
    state_->current_x = 0;
    state_->current_y += static_cast<float>(metrics.height());
  } else {
    state_->current_x += static_cast<float>(width);
  }
  state_->Changed();
}

int Canvas::TextWidth(const std::string& text) const {
  const QFont font = state_->widget ? state_->widget->font() : QFont();
  return QFontMetrics(font).horizontalAdvance(ToQt(text));
}

int Canvas::TextHeight(const std::string& text) const {
  const QFont font = state_->widget ? state_->widget->font() : QFont();
  const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\r'));
  // A closing '\r' opens no further line: "a\rb\r" counts two lines, and an empty text counts one.
  return QFontMetrics(font).height() * std::max(1, lines + 1 - (text.ends_with('\r') ? 1 : 0));
}

float Canvas::CurrentX() const { return state_->current_x; }
float Canvas::CurrentY() const { return state_->current_y; }
void Canvas::SetCurrentX(float x) { state_->current_x = x; }
void Canvas::SetCurrentY(float y) { state_->current_y = y; }
int Canvas::DrawWidth() const { return state_->draw_width; }
// Zero or a negative width becomes 1.
void Canvas::SetDrawWidth(int width) { state_->draw_width = std::max(1, width); }
int32_t Canvas::FillColor() const { return state_->fill_colour; }
void Canvas::SetFillColor(int32_t colour) { state_->fill_colour = colour; }
int Canvas::FillStyle() const { return state_->fill_style; }
void Canvas::SetFillStyle(int style) { state_->fill_style = style; }
bool Canvas::FontTransparent() const { return state_->font_transparent; }
void Canvas::SetFontTransparent(bool transparent) { state_->font_transparent = transparent; }
bool Canvas::AutoRedraw() const { return state_->auto_redraw; }
void Canvas::SetAutoRedraw(bool on) { state_->auto_redraw = on; }

bool Canvas::LoadPicture(const std::string& path) {
  Surface loaded;
  const bool read = loaded.LoadShared(path);
  state_->picture_error = loaded.LastError();
  // A failed read leaves the old picture and drawing in place; only the error text changes.
  if (!read) return false;
  state_->picture = std::move(loaded);
  // Dropped so that, without a widget, the new image takes the picture's size and not that of a
  // larger old image.
  state_->image = Surface();
  state_->Wipe();
  state_->Changed();
  return true;
}

const std::string& Canvas::PictureError() const { return state_->picture_error; }

void Canvas::ClearPicture() {
  state_->picture = Surface();
  state_->Wipe();
  state_->Changed();
}

void Canvas::FixImage() {
  state_->Ensure();
  // From here on Cls returns to this image, drawing included.
  state_->picture = state_->image;
}

bool Canvas::SavePicture(const std::string& path) const {
  state_->Ensure();
  return state_->image.SaveBmp(path);
}

bool Canvas::HasPicture() const { return !state_->picture.Empty(); }
int Canvas::PictureWidth() const { return state_->picture.Width(); }
int Canvas::PictureHeight() const { return state_->picture.Height(); }

int32_t Canvas::Point(int x, int y) const {
  const QImage& image = state_->Ensure();
  // Drawing methods read -1 as the fore colour, so check for it before passing the result on.
  if (!image.valid(x, y)) return -1;
  return FromQColor(QColor(image.pixel(x, y)));
}
