/*
 * Writes a figure's position: after two setX calls, xAlt holds the first call's value.
 */
#include "figurendat.h"

void TFigur::setX(qint32 v)
{
    m_xAlt = m_x;
    m_x = v;
}

void TFigur::setY(qint32 v)
{
    m_yAlt = m_y;
    m_y = v;
}

void TFigur::shiftDirectly(qint32 dx, qint32 dy)
{
    m_x += dx;
    m_y += dy;
}
