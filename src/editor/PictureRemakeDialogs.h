#pragma once
// The questions of the edits that make a picture again from its file (トリミング, フレーム):
// each dialog starts at the picture's present trim or frame.

#include <optional>

#include "model/PictureEdit.h"

class CardSession;
class QWidget;

// The trim the user dragged over the whole photo, or nothing (cancelled, or the file unreadable
// after its message).
std::optional<PictureEdit> AskTrim(CardSession& session, int slot, QWidget* owner);
// The frame chosen, or nothing when cancelled.
std::optional<PictureEdit> AskFrame(const CardSession& session, int slot, QWidget* owner);
// The question of a tool whose edit takes the place of the one before.
std::optional<PictureEdit> AskRemakeEdit(const PictureEditDescriptor& tool, CardSession& session, int slot,
                                         QWidget* owner);
