#pragma once
// The result list of the ESO questionnaire: a list of fixed-height lines that its owner draws one by
// one, with a decoration of the owner's drawn over the items, and the pointer's height reported as
// it moves over the list.
#include <QListWidget>

#include <functional>

class ListaResultados : public QListWidget {
public:
    static constexpr int AltoLinea = 20;

    explicit ListaResultados(QWidget *padre = nullptr);

    // Draws line `fila` (0-based) into its rectangle.
    std::function<void(QPainter &, int fila, const QRect &, bool seleccionada)> dibujarLinea;
    // Draws over the items after they are drawn.
    std::function<void(QPainter &)> dibujarEncima;
    // The pointer's height in the list.
    std::function<void(int y)> ratonMovido;
    // The pointer left the list's lines.
    std::function<void()> ratonFuera;

    // Index of the line shown at the top.
    int PrimeraVisible() const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    // A scroll moves what is on screen and paints only the lines that come in; the owner's
    // decoration belongs to no line, so the whole list is painted again.
    void scrollContentsBy(int dx, int dy) override;
};
