#pragma once
// The view of a ".psb" document: a scrolling view of 100 x 100 units that draws nothing.

#include "platform/View.h"

#include <QScrollArea>

class CPview : public QScrollArea, public View {
    Q_OBJECT
public:
    explicit CPview(Document* document, QWidget* parent = nullptr);
};
