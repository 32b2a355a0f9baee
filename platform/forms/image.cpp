/*
 * Shows a picture through a widget that keeps none of its own: each paint reads the control's
 * current surface and stretch setting. Loading, replacing or changing the stretch goes through
 * Fit, which sizes an unstretched control to its picture and asks for a repaint.
 */
#include "platform/forms/image.h"

#include <QPainter>
#include <QWidget>

#include "platform/draw/surface_qt.h"
#include "platform/forms/internal/peer.h"

namespace {
class ImageWidget : public QWidget {
 public:
  ImageWidget(Image& image, QWidget* parent) : QWidget(parent), image_(image) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.Picture().Empty()) return;
    QPainter painter(this);
    const QImage& picture = SurfaceImage(image_.Picture());
    if (image_.Stretch()) {
      painter.drawImage(rect(), picture);
    } else {
      painter.drawImage(0, 0, picture);
    }
  }

 private:
  Image& image_;
};
}  // namespace

Image::Image(const ControlSite& site) : Control(site) {
  auto* widget = new ImageWidget(*this, ContainerWidget(*site.form, site.container));
  Peer().widget = widget;
  BridgeEvents(*this, widget, true);
}

bool Image::LoadPicture(const std::string& path) {
  Surface loaded;
  if (!loaded.Load(path)) return false;
  // Loaded into a local first, so a failed load leaves the old picture and size in place.
  picture_ = std::move(loaded);
  Fit();
  return true;
}

void Image::SetPicture(const Surface& picture) {
  picture_ = picture;
  Fit();
}

void Image::ClearPicture() {
  picture_ = Surface();
  Peer().widget->update();
}

const Surface& Image::Picture() const { return picture_; }
bool Image::Stretch() const { return stretch_; }
void Image::SetStretch(bool on) {
  stretch_ = on;
  Fit();
}

// An empty picture leaves the size alone. The update is needed even then, as a new picture or
// setting may change no size.
void Image::Fit() {
  if (!stretch_ && !picture_.Empty()) {
    SetWidth(picture_.Width());
    SetHeight(picture_.Height());
  }
  Peer().widget->update();
}

void Image::Restyle() {}
