#pragma once
// The image browser's view: a scrolling grid of thumbnails of the pictures in its document's folder.

#include "browsers/CGdoc.h"
#include "platform/View.h"

#include <QScrollArea>

class CGview : public QScrollArea, public View {
    Q_OBJECT
public:
    explicit CGview(CGdoc* document, QWidget* parent = nullptr);

    CGdoc* GetDocument() const { return static_cast<CGdoc*>(View::GetDocument()); }
};
