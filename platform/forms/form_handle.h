#pragma once
// The global handle of a window: the window's one instance, loaded on first reference.

#include <functional>

#include "platform/forms/form.h"

// Hands a window that was unloaded to the layer, which deletes it once its events have returned.
void DeleteFormLater(Form* form);

// A window's global handle, declared by the window's header: `inline FormHandle<StartWindow> Form4;`.
// `Form4->Proc()` loads the window on first use (constructs it, runs Form_Load); unloading it forgets
// it, and a later reference loads a fresh one. Values that must outlive an unload are kept in
// static members of the window class.
template <class W>
class FormHandle {
 public:
  FormHandle() = default;
  FormHandle(const FormHandle&) = delete;
  FormHandle& operator=(const FormHandle&) = delete;

  W* operator->() { return &Window(); }  // the window, loaded if it was not
  W& operator*() { return Window(); }    // the window, loaded if it was not
  // The window, loaded if it was not.
  W& Window() {
    if (window_) return *window_;
    W* window = new W();
    window_ = window;
    window->SetOwnerRelease([this, window] {
      if (window_ == window) window_ = nullptr;
      DeleteFormLater(window);
    });
    window->Load();
    return *window;
  }
  bool Loaded() const { return window_ != nullptr; }  // the window is loaded now
  // Unloads the window when it is loaded (does not load it first).
  void Unload() {
    if (window_) window_->Unload();
  }

 private:
  W* window_ = nullptr;
};

// Unloads the window of a global handle, when it is loaded.
template <class W>
void Unload(FormHandle<W>& handle) {
  handle.Unload();
}
