#include "browsers/CGview.h"

CGview::CGview(CGdoc* document, QWidget* parent) : QScrollArea(parent), View(document)
{
    setBackgroundRole(QPalette::Base);
}
