// Title browsing of the three FP windows: family groups (sector groups in FP basica), families,
// titles, the star test, the blink of the chosen title's name, and the drawing of their rows.
#include "fp/motor_fp.h"
#include "comun/iconos.h"

#include "fp/ventana_fp.h"

#include "boton_degradado.h"
#include "datos_cuestionarios.h"
#include "grados/form1.h"
#include "grados/vistas_grado.h"
#include "lista_imagenes.h"
#include "texto.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

// Takes a 1-based start, so Desde(t, 2, n) drops the first character and keeps the next n; for
// example Desde("Xabc", 2, 2) gives "ab".
QString Desde(const QString &t, int desde, int n) { return t.mid(desde - 1, n); }

TablaFamiliaItem &Items(const NivelFP &n) { return *n.familiaItem; }

// In FP basica a family's header text is the TitulosBasica line that LineaFamiliaBas gives for it;
// the other levels index their family table by the family number directly.
QString CabeceraFamilia(const NivelFP &n, int f)
{
    if (n.nivel == Nivel::Basica)
        return (*TitulosBasica)[LineaFamiliaBas[f]].q();
    return (**n.familias)[f].q();
}

void DibujarIcono30(QPainter *p, int x, int y, int i)
{
    IconosFamilias().Dibujar(*p, x, y, i);
}

void DibujarVineta(QPainter *p, int x, int y)
{
    IconosLista().Dibujar(*p, x, y, 3);
}

bool FilaDeLista(const QListWidget *l, int fila) { return l && fila >= 0 && fila < l->count(); }

} // namespace

// Family numbers 1 to 26 pick an icon; any other number returns the icon of the last valid call (1
// before any), because the static keeps its value between calls.
int IconoFamilia(int familia)
{
    static const int iconos[27] = {0,  31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                   19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
    static int ultimo = 1;
    if (familia >= 1 && familia <= 26)
        ultimo = iconos[familia];
    return ultimo;
}

// List rows 0 to 8 each have their own icon; any other row gets icon 1.
int IconoGrupo(int fila)
{
    static const int iconos[9] = {1, 2, 35, 12, 0, 9, 19, 16, 21};
    return fila >= 0 && fila < 9 ? iconos[fila] : 1;
}

int IconoSector(int fila)
{
    static const int iconos[9] = {1, 2, 37, 33, 8, 19, 0, 42, 10};
    return fila >= 0 && fila < 9 ? iconos[fila] : 1;
}

void LlenarGrupos(const NivelFP &n)
{
    TVentanaFP *v = n.ventana;
    if (!v)
        return;
    v->ListPreFam->clear();
    // Groups are 1-based and capped by both counts, so the list row g - 1 shows group g.
    for (int g = 1; g <= NumGruposFamilias && g <= MaxGruposFamilias; ++g)
        v->ListPreFam->addItem(QuitarBlancosDerecha((*n.grupos)[g].nombre.q()));
}

void ElegirGrupo(const NivelFP &n, int fila)
{
    TVentanaFP *v = n.ventana;
    if (!v || !FilaDeLista(v->ListPreFam, fila))
        return;
    QListWidget *l = v->ListPreFam;
    l->resize(l->width(), n.altoListaFamilias);
    // List row 0 is group 1.
    const int g = fila + 1;
    *n.filaPreFam = g;
    l->clear();
    // Row 0 becomes the back row, so the families start at row 1, and items[r] holds the family of
    // list row r.
    l->addItem(Texto[82]);
    // The rows of the group shown before (up to ten families of group 6) are forgotten whole.
    TablaFamiliaItem &items = Items(n);
    items.limpiar();
    int fil = 0;
    for (int k = 1; k <= 3; ++k) {
        const int f = (*n.grupos)[g].familias[k];
        if (f > 0) {
            l->addItem(CabeceraFamilia(n, f));
            items[++fil] = f;
        }
    }
    auto extra = [&](int f) {
        l->addItem(Desde(CabeceraFamilia(n, f), 2, AnchoLista));
        items[++fil] = f;
        l->resize(l->width(), n.altoListaAmplia);
    };
    // Extra families lose their first character and make the list taller. Group 1 gets the level's
    // last family. Group 6 gets every family after ultimaFamilia up to the one before the last;
    // with ultimaFamilia 20 and 26 families, that adds 21 to 25.
    if (n.familiasExtra && g == 1 && NumFamiliasNivel(n) > 0)
        extra(NumFamiliasNivel(n));
    if (n.familiasExtra && g == 6 && n.ultimaFamilia && *n.ultimaFamilia > 0)
        for (int f = *n.ultimaFamilia + 1; f <= NumFamiliasNivel(n) - 1; ++f)
            extra(f);
    // With this flag false, DibujarFilaFamilia draws family icons instead of group icons.
    ListaGruposVisible = false;
    v->PanelSelTit->setText(Texto[578]);
    v->CambiarVista(VistaFP::Familias);
}

void ElegirFamilia(const NivelFP &n, int fila, QListWidget *explicacion)
{
    TVentanaFP *v = n.ventana;
    if (!v || !FilaDeLista(v->ListPreFam, fila))
        return;
    QListWidget *l = v->ListPreFam;
    // Grado medio and grado superior: row 0 is the back row and row r family r; basica: row r - 1.
    int r = fila + 1;
    if (n.filaAtras) {
        l->resize(l->width(), n.altoListaFamilias);
        if (fila == 0) {
            VolverAGrupos(n);
            return;
        }
        r = fila;
        NombreFamiliaSel = l->item(fila)->text().trimmed();
        l->setCurrentRow(fila);
    }
    *n.filaPreFam = r;
    const int f = Items(n)[r];
    const int num = NumFamiliasNivel(n);
    const int inicio = LineaDeFamilia(n, f);
    const int fin = f >= num ? *n.numTitulos + 1 : LineaDeFamilia(n, f + 1);
    QListWidget *t = n.listaTitulos;
    t->clear();
    int c = 0;
    // At most MaxListado titles are listed. Listado is filled from index 1 in the same order as
    // the list rows.
    for (int linea = inicio + 1; linea <= fin - 1 && f >= 1 && f <= num; ++linea) {
        if (c >= MaxListado)
            break;
        (*Listado)[++c] = (**n.titulos)[linea].vista();
        t->addItem((**n.titulos)[linea].q());
    }
    v->CambiarVista(VistaFP::FamiliaTitulos);
    if (explicacion)
        explicacion->clear();
    v->Labeltitulo->move(t->x(), t->y() - n.separacionEtiqueta);
    const QString nombre = n.filaAtras ? NombreFamiliaSel : l->item(fila)->text().trimmed();
    // A family with no titles gets the Texto[292] caption instead of the Texto[307] prompt.
    if (c == 0)
        v->Labeltitulo->setText(nombre + QStringLiteral(" - ") + Texto[292]);
    else if (n.filaAtras)
        v->Labeltitulo->setText(nombre + QStringLiteral(" - ") + Texto[307] + QStringLiteral("..."));
    else
        v->Labeltitulo->setText(QString(26, QLatin1Char(' ')) + Texto[307] + QStringLiteral("..."));
    if (n.nivel == Nivel::Basica)
        FilaTituloRaton = 0;
}

void VolverAGrupos(const NivelFP &n)
{
    TVentanaFP *v = n.ventana;
    if (!v)
        return;
    // Set before LlenarGrupos, so the refilled rows draw with group icons.
    ListaGruposVisible = true;
    v->ListPreFam->resize(v->ListPreFam->width(), n.altoListaAmplia);
    // The group list is headed as when it first showed.
    v->PanelSelTit->setText(Texto[595]);
    v->CambiarVista(VistaFP::Grupos);
    LlenarGrupos(n);
}

// Opens the group, the family and the row of title line t, and returns false in FP basica or when
// no family or group holds the line.
bool SituarTitulo(const NivelFP &n, int t)
{
    TVentanaFP *v = n.ventana;
    if (!v || n.nivel == Nivel::Basica)
        return false;
    // The title's family: the last family header above its line.
    const int num = NumFamiliasNivel(n);
    int familia = 0;
    for (int f = 1; f <= num; ++f)
        if (LineaDeFamilia(n, f) > 0 && LineaDeFamilia(n, f) < t &&
            (familia == 0 || LineaDeFamilia(n, f) > LineaDeFamilia(n, familia)))
            familia = f;
    if (familia == 0)
        return false;
    // The group that lists it, and its row there, in the order ElegirGrupo lays the rows out.
    for (int g = 1; g <= NumGruposFamilias && g <= MaxGruposFamilias; ++g) {
        std::vector<int> filas;
        for (int k = 1; k <= 3; ++k)
            if ((*n.grupos)[g].familias[k] > 0)
                filas.push_back((*n.grupos)[g].familias[k]);
        if (n.familiasExtra && g == 1 && num > 0)
            filas.push_back(num);
        if (n.familiasExtra && g == 6 && n.ultimaFamilia && *n.ultimaFamilia > 0)
            for (int f = *n.ultimaFamilia + 1; f <= num - 1; ++f)
                filas.push_back(f);
        const auto it = std::find(filas.begin(), filas.end(), familia);
        if (it == filas.end())
            continue;
        LlenarGrupos(n);
        ElegirGrupo(n, g - 1);
        // The family's position in filas plus one is its list row, because row 0 is the back row.
        ElegirFamilia(n, static_cast<int>(it - filas.begin()) + 1);
        // Titles start on the line after the header. With the header at 10 and t = 13, the row is
        // 2.
        const int fila = t - LineaDeFamilia(n, familia) - 1;
        if (n.listaTitulos && fila >= 0 && fila < n.listaTitulos->count())
            n.listaTitulos->setCurrentRow(fila);
        return true;
    }
    return false;
}

bool ElegirSector(const NivelFP &n, int fila)
{
    TVentanaFP *v = n.ventana;
    if (!v)
        return false;
    // Set even when this returns false, and it freezes the hover highlight in MoverSobreSectores.
    SeleccionFija = true;
    const int g = fila + 1;
    // A group without families leaves for the by-place view: the family list shown before, where
    // its way back returns, keeps its row.
    if ((*n.grupos)[g].familias[1] == 0)
        return false;
    *n.filaPreFam = g;
    FilaTituloRaton = 0;
    QListWidget *l = v->ListPreFam;
    l->resize(l->width(), n.altoListaFamilias);
    l->clear();
    TablaFamiliaItem &items = Items(n);
    // Only the three slots a sector can fill are cleared, not the whole table.
    for (int k = 1; k <= 3; ++k)
        items[k] = 0;
    int fil = 0;
    for (int k = 1; k <= 3; ++k) {
        const int f = (*n.grupos)[g].familias[k];
        // A number beyond the level's family headers names no family.
        if (f > 0 && f <= NumFamiliasNivel(n)) {
            l->addItem(Desde(CabeceraFamilia(n, f), 2, AnchoListaFP));
            items[++fil] = f;
        }
    }
    return true;
}

void MoverSobreSectores(QListWidget *l, int y)
{
    if (SeleccionFija || !l)
        return;
    const QModelIndex i = l->indexAt(QPoint(1, y));
    if (!i.isValid())
        return;
    const int fila = i.row();
    // FilaSectorRaton is a 1-based row, with 0 meaning none. Only a move onto a new valid row
    // changes the selection, and it clears the previous row first.
    if (fila + 1 != FilaSectorRaton && fila + 1 >= 1 && fila + 1 <= l->count() && FilaSectorRaton <= l->count()) {
        if (FilaSectorRaton > 0 && l->item(FilaSectorRaton - 1))
            l->item(FilaSectorRaton - 1)->setSelected(false);
        l->item(fila)->setSelected(true);
        FilaSectorRaton = fila + 1;
    }
}

void MoverSobreTitulos(const NivelFP &n, QListWidget *e, int y)
{
    TVentanaFP *v = n.ventana;
    QListWidget *t = n.listaTitulos;
    if (!v || !t)
        return;
    const QModelIndex i = t->indexAt(QPoint(1, y));
    if (!i.isValid())
        return;
    // FilaTituloRaton is 1-based as well, and hovering the same row again does nothing.
    const int fila = i.row() + 1;
    if (fila < 1 || fila > t->count() || fila == FilaTituloRaton)
        return;
    t->setCurrentRow(fila - 1);
    FilaTituloRaton = fila;
    if (!e)
        return;
    e->show();
    e->move(t->x() + 15, t->y() + t->height() + 10);
    e->clear();
    const int linea = LineaDeFamilia(n, Items(n)[*n.filaPreFam]) + fila;
    // A line that is one of the basica family headers (checking at most 26 of them) leaves the
    // explanation empty.
    for (int k = 1; k <= LineaFamiliaBas[0] && k <= 26; ++k)
        if (LineaFamiliaBas[k] == linea)
            return;
    e->addItem(QStringLiteral("    ") + Texto[271]);
    for (int k = 1; k <= 5; ++k)
        e->addItem((*AsignaturasBasica)[linea][k].q());
}

int TituloElegido(const NivelFP &n, int fila)
{
    if (TituloDesdeRejilla)
        return CodigoRejilla;
    // Here fila is 0-based, hence the + 1. A pick from the grid returns CodigoRejilla instead.
    return LineaDeFamilia(n, Items(n)[*n.filaPreFam]) + fila + 1;
}

void PruebaEstrellas(const NivelFP &n)
{
    // Communities 1 to 19 each get their own star flag.
    for (int c = 1; c <= 19; ++c)
        EstrellaOn[c] = ComunidadOfreceTitulo(n, c);
}

void Parpadeo(const NivelFP &n)
{
    TVentanaFP *v = n.ventana;
    ++ContParpadeo;
    if (v) {
        // Even ticks blank the name and odd ticks show it.
        if (ContParpadeo % 2 == 0)
            v->PanelCarSel->setText(QString());
        else
            v->PanelCarSel->setText(QuitarBlancosDerecha(LineaTitulo(n, *n.tituloSel)));
    }
    // The ninth tick is odd, so the name ends shown. At the 200 ms the window sets, the blink
    // lasts about 1.8 s. The counter resets even without a window.
    if (ContParpadeo > 8) {
        if (v)
            v->TimerParpadeo->stop();
        ContParpadeo = 0;
    }
}

// ---- Row drawing -----------------------------------------------------------------------------------------

void DibujarFilaFamilia(const NivelFP &n, QPainter *p, int fila, const QRect &r, const QString &texto)
{
    int icono = 1;
    if (n.nivel == Nivel::Basica) {
        // FP basica has no back row, so row r uses items[r + 1], and only rows 0 to 2 look one up.
        icono = fila >= 0 && fila <= 2 ? IconoFamilia(Items(n)[fila + 1]) : 1;
    } else if (ListaGruposVisible) {
        icono = IconoGrupo(fila);
    } else if (fila == 0) {
        icono = IconoAtras;
    } else {
        // Rows past 3 take the icon of items[1]. A zero item makes IconoFamilia repeat its
        // previous icon.
        icono = IconoFamilia(Items(n)[fila <= 3 ? fila : 1]);
    }
    DibujarIcono30(p, r.left() + 2, r.top(), icono);
    Escribir(p, r.left() + 40, r.top() + 4, r, texto);
}

void DibujarFilaSector(QPainter *p, int fila, const QRect &r, const QString &texto)
{
    DibujarIcono30(p, r.left() + 2, r.top(), IconoSector(fila));
    Escribir(p, r.left() + 50, r.top() + 6, r, texto);
}

void DibujarFilaTitulo(QPainter *p, const QRect &r, const QString &texto)
{
    DibujarVineta(p, r.left() + 2, r.top());
    Escribir(p, r.left() + 20, r.top(), r, texto);
}

void DibujarFilaSeccion(const NivelFP &n, QPainter *p, int fila, const QRect &r, const QString &texto,
                        const QColor &fondo, const QColor &tinta)
{
    QColor brocha = fondo, color = tinta;
    const bool guion = texto.startsWith(QLatin1Char('-'));
    switch (n.nivel) {
    case Nivel::Medio:
        // MarcaCabecera 1001 turns header marking off. Otherwise, each dash-led row is tinted and
        // recorded as the latest header.
        if (MarcaCabecera != 1001 && guion) {
            MarcaCabecera = fila;
            brocha = ColoresTema.ColorResalte3;
        }
        break;
    case Nivel::Superior:
        // In grado superior, row 0 is always tinted, and dash-led rows only count as headers after
        // row 6.
        if (MarcaCabecera != 1001) {
            if (fila == 0)
                brocha = ColoresTema.ColorResalte3;
            if (fila > 6 && guion) {
                MarcaCabecera = fila;
                brocha = ColoresTema.ColorResalte3;
            }
        }
        break;
    case Nivel::Basica:
        if (texto.startsWith(QLatin1Char(' ')))
            color = ColoresTema.ColorAzul;
        break;
    }
    p->fillRect(r, brocha);
    p->setPen(color);
    if (n.nivel == Nivel::Basica) {
        if (guion) {
            DibujarVineta(p, r.left(), r.top());
            Escribir(p, r.left() + 18, r.top(), r, Desde(texto, 2, AnchoListaFP).trimmed());
        } else {
            Escribir(p, r.left() + 18, r.top(), r, texto);
        }
        return;
    }
    // MarcaCabecera changes while rows are painted, so a row's bullet depends on which rows were
    // painted before it. Rows starting with a space never get one.
    if (MarcaCabecera < fila && !texto.startsWith(QLatin1Char(' ')))
        DibujarVineta(p, r.left() + 2, r.top());
    // A dash in the second character marks a sub-item. It gets a bullet, and its text starts from
    // the third character.
    if (n.nivel == Nivel::Superior && texto.size() >= 2 && texto[1] == QLatin1Char('-')) {
        DibujarVineta(p, r.left() + 2, r.top());
        Escribir(p, r.left() + 20, r.top(), r, Desde(texto, 3, AnchoLista));
    } else {
        Escribir(p, r.left() + 20, r.top(), r, texto);
    }
}
