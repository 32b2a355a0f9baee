// The main window's undo and copy commands: the snapshot taken and put back, and the copy buffer
// written from the copy rectangle and pasted at the selected hex.

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/undo_buffers.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

namespace {

void TellBufferFault(const DataFileError& error, const char* outcome) {
  MsgBox(AsSentence(error.what()) + " " + outcome, vbOKOnly + vbExclamation);
}

}  // namespace

void MapEditorWindow::WriteAutosave() {
  Label3->SetCaption("Writing map data");
  try {
    if (const std::string fault = WriteUndoSnapshot(); !fault.empty())
      MsgBox(AsSentence(fault) + " Undo cannot tell which map the snapshot was taken of, and will not put it back.",
             vbOKOnly + vbExclamation);
  } catch (const DataFileError& error) {
    TellBufferFault(error, "The earlier snapshot is kept.");
  }
}

void MapEditorWindow::RestoreAutosave() {
  if (!FileExists(AutosavePath())) return;
  try {
    RestoreUndoSnapshot();
  } catch (const DataFileError& error) {
    TellBufferFault(error, "Nothing was undone.");
    return;
  }
  map_edited = true;
  RedrawBuffers();
}

void MapEditorWindow::mUndo_Click() { RestoreAutosave(); }

void MapEditorWindow::mCopy_Click() {
  // With no rectangle chosen there is nothing to copy, and the buffer keeps what it holds.
  if (!CopyRectangleOnMap()) {
    Label3->SetCaption("Shift + click the corners of the hexes to copy");
    return;
  }
  try {
    ReplaceFileAtomically(CopyBufferPath(), CopyBufferBytes(CopyRectangleBlock()));
  } catch (const DataFileError& error) {
    TellBufferFault(error, "Nothing was copied.");
  }
}

void MapEditorWindow::mPaste_Click() {
  if (FileExists(CopyBufferPath())) {
    try {
      PasteTileBlock(ReadCopyBuffer(CopyBufferPath()), sel_x, sel_y);
    } catch (const DataFileError& error) {
      TellBufferFault(error, "Nothing was pasted.");
      return;
    }
  } else if (CopyRectangleSet()) {
    CopyRectangleWithinMap(sel_x, sel_y);
  } else {
    return;
  }
  map_edited = true;
  RedrawBuffers();
}
