#include "editor/CMojiStyleBar.h"

CMojiStyleBar::CMojiStyleBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CMojiStyleBar"));
    setProperty("controlId", kControlId);
}
