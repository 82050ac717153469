#pragma once
// The question before an edited contact is left (another row, 新規, closing the window,
// quitting): 「変更を保存しますか？」 with はい / いいえ / キャンセル, as the card windows ask.

class QWidget;

enum class LeaveChoice { Save, Discard, Stay };

LeaveChoice AskLeaveEditedContact(QWidget* parent);
