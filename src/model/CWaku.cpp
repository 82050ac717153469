/*
 * Sets the frame's type, width and colour together, as given.
 */
#include "model/CWaku.h"

void CWaku::Init(int type, int bevelWidth, uint8_t red, uint8_t green, uint8_t blue)
{
    m_nType = type;
    m_nBevelWidth = bevelWidth;
    m_byRed = red;
    m_byGreen = green;
    m_byBlue = blue;
}
