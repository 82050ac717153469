/*
 * Puts a blank fixed-size canvas in a scroll area, on the base colour.
 */
#include "app/CPview.h"

CPview::CPview(Document* document, QWidget* parent) : QScrollArea(parent), View(document)
{
    auto* canvas = new QWidget(this);
    canvas->setFixedSize(100, 100);
    setWidget(canvas);
    setBackgroundRole(QPalette::Base);
}
