#pragma once
// The window of a postcard: the card view above the card's font-style bar, which is docked at the
// bottom and stays hidden until the view shows it.

#include "platform/ChildFrame.h"

#include <QPointer>

#include "editor/CMojiStyleBar.h"

class CChildFrame : public ChildFrame {
    Q_OBJECT
public:
    explicit CChildFrame(Document* document, QWidget* parent = nullptr);

    bool OnCreate() override;
    CMojiStyleBar* StyleBar() const { return m_pStyleBar; }

private:
    QPointer<CMojiStyleBar> m_pStyleBar;
};
