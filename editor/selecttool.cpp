/*
 * Turns a drag with the left button into a new selection or a move of the selected cells. The
 * press settles the kind of drag and stores the selection as it was; each later step is worked out
 * from that stored state and the pointer's present cell, so nothing adds up along the way. Release
 * and cancelling both empty `m_drag`, without which the other handlers do nothing.
 */
#include "selecttool.h"

#include "leveldocument.h"
#include "partedits.h"

void SelectTool::mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    if (buttons != Qt::LeftButton || !onField(pixel))
        return;
    LevelDocument &document = host().document();
    const QPoint cell = fieldCellAt(pixel);
    // Shift is tested before Ctrl, and both before the selection, so a press inside the selection
    // moves it only when neither is held.
    Kind kind = Kind::Replace;
    if (modifiers & Qt::ShiftModifier)
        kind = Kind::Add;
    else if (modifiers & Qt::ControlModifier)
        kind = Kind::Subtract;
    else if (document.selection().contains(cell))
        kind = Kind::Move;
    m_drag = Drag{kind, cell, document.selection(), kind == Kind::Move ? partedits::copy(document) : LevelPart()};
    follow(cell);
}

void SelectTool::mouseMoved(QPoint pixel, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    if (m_drag)
        follow(fieldCellAt(pixel));
}

void SelectTool::follow(QPoint cell)
{
    LevelDocument &document = host().document();
    if (m_drag->kind == Kind::Move) {
        // The part's corner shifts as far as the pointer has: bounds starting at (3, 2), pressed
        // at (4, 2) and now at (6, 5), give (5, 5).
        host().showPart(m_drag->before.boundingRect().topLeft() + cell - m_drag->from, m_drag->part);
        return;
    }
    const QRect dragged = QRect(m_drag->from, cell).normalized();
    switch (m_drag->kind) {
    case Kind::Replace: document.setSelection(dragged); break;
    case Kind::Add: document.setSelection(m_drag->before | dragged); break;
    case Kind::Subtract: document.setSelection(m_drag->before - dragged); break;
    case Kind::Move: break;
    }
}

void SelectTool::mouseReleased(QPoint pixel, Qt::KeyboardModifiers)
{
    if (!m_drag)
        return;
    const QPoint cell = fieldCellAt(pixel);
    follow(cell);
    const Drag drag = *std::exchange(m_drag, std::nullopt);
    if (drag.kind != Kind::Move)
        return;
    host().showPart({}, {});
    // A move that ends on its starting cell leaves the level untouched.
    if (cell != drag.from)
        host().showCells(partedits::move(host().document(), cell - drag.from), '\0');
}

bool SelectTool::keyPressed(int key)
{
    if (!m_drag || key != Qt::Key_Escape)
        return false;
    cancel();
    return true;
}

void SelectTool::cancel()
{
    if (!m_drag)
        return;
    // A dropped drag leaves the selection as it was before it.
    host().document().setSelection(m_drag->before);
    m_drag.reset();
    host().showPart({}, {});
}
