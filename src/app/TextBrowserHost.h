#pragma once
// The text browser's window content: the phrase tree, built for its document's folder when the
// window opens.

#include "platform/View.h"

#include <QWidget>

class CTdoc;
class CTextTree;

class TextBrowserHost : public QWidget, public View {
    Q_OBJECT
public:
    explicit TextBrowserHost(CTdoc* document, QWidget* parent = nullptr);

    CTextTree* Tree() const { return m_tree; }
    void OnInitialUpdate() override;

private:
    CTextTree* m_tree;
};
