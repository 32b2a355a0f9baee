#pragma once
// The review forces window `review`: the units of a nation, listed for the player to look over.

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"

class ReviewWindow : public Form {
 public:
  ReviewWindow();
};

// The review window's one instance.
inline FormHandle<ReviewWindow> review;
