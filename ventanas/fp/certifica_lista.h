#pragma once
// An owner-drawn list box of the certificates and catalogue windows: every row has the same
// height, the window draws each row itself, and the pointer's moves and releases over the rows
// are reported with their position in the list's client area.
#include <QListWidget>

#include <functional>

class QPainter;

class ListaDibujada : public QListWidget {
    Q_OBJECT
public:
    using Dibujo = std::function<void(QPainter *p, int indice, const QRect &r, bool seleccionado)>;

    explicit ListaDibujada(QWidget *padre = nullptr);

    // Height of every row, in pixels.
    void PonerAltoElemento(int alto);
    int AltoElemento() const { return alto_; }
    // The routine that draws a row; without one the rows are drawn as plain text.
    void PonerDibujo(Dibujo d) { dibujo_ = std::move(d); }
    const Dibujo &DibujoFila() const { return dibujo_; }

    // The first row shown at the top of the list (0-based).
    int PrimeraVisible() const;
    // The row (1-based) under the client-area height y as the windows count it: y div the row
    // height + the first row shown + 1. It may lie beyond the last row.
    int FilaEnY(int y) const;
    // Only row `fila` (0-based) selected; -1 leaves none selected.
    void SeleccionarSolo(int fila);

signals:
    void ratonMovido(int x, int y);
    void ratonSoltado(int x, int y);
    // A key (arrows, page keys, Home, End, a letter) made another row current; `fila` is 0-based.
    void filaCambiadaConTeclado(int fila);

protected:
    bool viewportEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    int alto_ = 16;
    Dibujo dibujo_;
};

// Fills a row: the highlight colours while selected, else the list's own, and leaves the pen in
// the matching text colour.
void FondoFila(QPainter *p, const QWidget *lista, const QRect &r, bool seleccionado);
// Writes a single line of text with its top-left corner at (x, y), clipped at the row's right edge.
void TextoFila(QPainter *p, int x, int y, const QRect &r, const QString &texto);

// A drawn list at (x, y, w, h) whose rows are `alto` pixels high.
ListaDibujada *ListaDibujadaEn(QWidget *padre, int x, int y, int w, int h, int alto);
