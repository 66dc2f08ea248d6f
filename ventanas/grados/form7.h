#pragma once
// The floating star map: a small stay-on-top window at the top right of the screen, over the
// degrees window (it moves with that window's content when the window scrolls), with the map of Spain whose communities pulse with stars while the degrees
// window lists the universities or the double degrees of a degree. A click on a community scrolls
// the universities list to that community or lists the degree's double degrees there.
#include <QWidget>

class Imagen;
class QLabel;
class QTimer;

class TForm7 : public QWidget {
    Q_OBJECT
public:
    explicit TForm7(QWidget *padre = nullptr);

    Imagen *MapaEstrellas;
    QLabel *PanelMapa;
    QTimer *TimerEstrellas;

    void FormCreate();
    void MapaEstrellasMouseMove(int X, int Y);
    void MapaEstrellasClick();
    void TimerEstrellasTimer();
    // Keeps the map over the same part of the degrees window while that window scrolls (on a low
    // screen): `desplazamiento` is how far the window's content has moved from its place.
    void SeguirDesplazamiento(QPoint desplazamiento);

protected:
    // The close box only hides the window; its timer goes on.
    void closeEvent(QCloseEvent *evento) override;
    // Showing, hiding or moving the map makes the degrees window lay its selected degree's caption
    // clear of it.
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QPoint posicionBase_;  // where the map stands while the degrees window is not scrolled
};

extern TForm7 *Form7;

// Shows the star map with the plain map picture (wiping the stars of the previous view) and starts
// its stars; the communities to flag are set in EstrellaOn beforehand.
void MostrarMapaEstrellas();
// Hides the star map and stops its stars.
void OcultarMapaEstrellas();

// The double degrees of degree `grado` at the universities of community `comunidad`, into
// Listado2[1..n] as the star map lists them: a heading "- " + university for the first pair of a
// university, then "+ " + the partner degree's name (45 characters) + the pair's 4-character note.
// A pair of the degree with itself gives two lines. Returns n.
int ListarDoblesComunidad(int grado, int comunidad);
