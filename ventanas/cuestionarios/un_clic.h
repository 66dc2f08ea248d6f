#pragma once
// Double clicks of a hurried student on controls that give their place to others.
class QAbstractButton;
class QAbstractItemView;

// Buttons whose click puts another button in their place (or changes what they do): the second click
// of a double click would land on that other button and undo the first at once, so that a student who
// double-clicks sees nothing happen. Such a button takes the first click of a double click only.
void SoloUnClic(QAbstractButton *boton);

// A list or grid that comes under the pointer when the control clicked goes (a sub-menu, a dialog, a
// panel with a message): the second click of a double click begun on that control reaches the view as
// a lone double-click event, which it would take as a click on the row under the pointer. The view
// takes a double-click event only when the press before it was its own, so a double click begun on a
// row acts as before.
void SinDobleClicAjeno(QAbstractItemView *vista);

// A grid answered by clicking its rows, one step a click: every press on a row clicks it, however
// fast the student clicks. The platform delivers the second press of a double click as a double-click
// event alone, which a view takes as no click at all; here it is a press again, so that the release
// after it clicks. A double-click event whose press the view did not get (a double click begun on a
// control that gave the view its place) is still dropped, as SinDobleClicAjeno does.
void CadaPulsacionUnClic(QAbstractItemView *vista);
