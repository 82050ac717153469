#pragma once
// テンプレートとして保存: the card kept under a name the user gives, shown in the gallery after the
// built-in templates.

class CHagiroDoc;
class QWidget;

void OnSaveAsTemplate(const CHagiroDoc& card, QWidget* parent);
