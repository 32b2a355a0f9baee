#pragma once
// The small message window `Form12`: a plain message with an OK button, the number entry that asks how
// many strength factors to split off a unit (dialog kind 1), and the victory (200) and defeat (201)
// pictures. The kind in `dialog_kind` when the window loads chooses its layout.

#include <cstdint>
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/text_box.h"

// Dialog kinds that lay the message window out for something other than a message.
inline constexpr int16_t kNumberEntryKind = 1;
inline constexpr int16_t kVictoryKind = 200;
inline constexpr int16_t kDefeatKind = 201;
// The largest number the number entry takes (the answer is a 16-bit word); the smallest is 0.
inline constexpr int kLargestNumberEntry = 32767;

class MessageWindow : public Form {
 public:
  MessageWindow();

  Label* Label2;   // the message text (dark yellow, transparent); hidden under the pictures
  TextBox* Text1;  // the number box of kind 1
  Label* Label1;   // the OK button: a transparent area over the OK picture

  // Centres the window, lays it out for the kind in dialog_kind and draws the OK button at rest.
  void Form_Load() override;
  // Lays the window out again for a text given since it loaded; in kind 1 the number box takes the
  // keyboard.
  void Form_Activate() override;
  // Any key that reaches the window closes it.
  void Form_KeyPress(int& keyascii) override;
  // In kind 1 the number typed becomes the answer (0 when it is out of range); a window opened by a
  // kind gives the kind back so that game messages show again.
  void Form_Unload(int& cancel) override;
  // The pressed OK picture.
  void Label1_MouseDown(int button, int shift, float x, float y);
  // Releasing OK closes the window (in kind 1 only once the number is in range).
  void Label1_MouseUp(int button, int shift, float x, float y);
  // Enter in the number box answers with the number and closes (only once it is in range).
  void Text1_KeyUp(int& keycode, int shift);
  // With dialog kind 200 hides the text and plays the victory sound to its end; with 201 plays the
  // cover sound to its end, then the defeat sound; other kinds: nothing.
  void sound_fx();

  // The kind the window was laid out for when it loaded.
  int16_t Kind() const { return kind_; }

 private:
  // Reads the number box: true and the number when it holds one from 0 to 32767; otherwise tells the
  // player the limits and gives false.
  bool ReadNumber(int16_t& number, bool tell);
  // Draws the OK picture at the button, at rest (row 0) or pressed (row 24).
  void DrawOkButton(int row);
  // Sizes and centres the window for its kind and text, with its background picture and OK button.
  void LayOut();
  // Gives a message text that wrapped would not fit the design's text area, `room` pixels high, the room
  // it needs, wrapped in an area grown in the design's proportions; the window's width and height grow by
  // as much.
  void FitText(int& width, int& height, int room);
  // Grows the background picture to a window grown for its text: the frame moves to the new edges, the
  // middle stretches, and the OK slot keeps its size in the middle of the bottom, under the OK button.
  void GrowPicture();

  int16_t kind_ = 0;
  // The text the window was last laid out for.
  std::string laid_out_text_;
};

// The message window's one instance.
inline FormHandle<MessageWindow> Form12;

// The end of the game: shows the victory (kind 200) or defeat (201) picture without waiting while its
// sounds play, then again until the player closes it with OK. dialog_kind is 0 afterwards.
void ShowEndOfGamePicture(int16_t kind);
