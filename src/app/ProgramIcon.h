#pragma once
// The program's icon: a picture postcard with a stamp, drawn at the sizes the desktop asks for.

#include <QIcon>

QIcon ProgramIcon();
