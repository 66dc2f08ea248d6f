#pragma once
// Buttons whose click puts another button in their place (or changes what they do): the second click
// of a double click would land on that other button and undo the first at once, so that a student who
// double-clicks sees nothing happen. Such a button takes the first click of a double click only.
class QAbstractButton;

void SoloUnClic(QAbstractButton *boton);
