#include "avisos.h"
#include "datos.h"
#include "fichero.h"
#include "lectores.h"
#include "soporte.h"
#include "texto.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
struct Lectores : ::testing::Test {
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    void SetUp() override
    {
        ErrorDatos = false;
        AnchoLista = 60;
    }
};
} // namespace

TEST_F(Lectores, CargarListaRellenaYCortaAlAncho)
{
    QString ruta = dir.escribir("lista", QByteArray("Caf\xE9s\r\nuna linea bastante larga\r\n\r\n"));
    TablaLineas t;
    int n = -1;
    CargarLista(ruta, t, n, 10);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(t[0].q(), ruta.left(60));
    EXPECT_EQ(t[1].str(), "Caf\xC3\xA9s     ");   // 10 characters, 11 bytes
    EXPECT_EQ(t[2].str(), "una linea ");
    EXPECT_EQ(t[3].str(), std::string(10, ' '));
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_FALSE(ErrorDatos);
}

TEST_F(Lectores, AnchoMayorQueLaCapacidadCortaPorBytes)
{
    QByteArray larga(100, 'x');
    larga[59] = '\xE9'; // a two-byte character across the 60-byte limit
    QString ruta = dir.escribir("l", larga + "\n");
    TablaLineas t;
    int n = 0;
    CargarLista(ruta, t, n, 90);
    EXPECT_EQ(t[1].size(), 59u);   // never a split character
    TablaLineas75 t75;
    CargarLista75(ruta, t75, n, 90);
    EXPECT_EQ(t75[1].size(), 75u);
}

TEST_F(Lectores, FicheroQueFaltaAvisaYNoToca)
{
    TablaLineas t;
    t[1] = std::string_view("antes");
    int n = 42;
    QString ruta = dir.ruta("no_existe");
    CargarLista(ruta, t, n, 60);
    ASSERT_EQ(avisos.mensajes().size(), 1);
    EXPECT_EQ(avisos.mensajes()[0], "Faltan ficheros (" + ruta + "). Vuelva a instalar el programa");
    EXPECT_TRUE(ErrorDatos);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(t[1].str(), "antes");
    EXPECT_TRUE(t[0].vacia());
}

TEST_F(Lectores, CadaLectorAvisaDeUnFicheroQueFalta)
{
    QString ruta = dir.ruta("falta");
    TablaLineas t;
    TablaLineas75 t75;
    TablaLineas90 t90;
    TablaTextos100 t100;
    TablaCabeceras cab;
    TablaAsignaturas asig;
    int n = 0;
    std::function<void()> lectores[] = {
        [&] { CargarLista(ruta, t, n, 60); },         [&] { CargarLista75(ruta, t75, n, 60); },
        [&] { CargarListaSimple(ruta, t, n, 60); },   [&] { CargarLista90(ruta, t90, n, 90); },
        [&] { CargarCabeceras(ruta, t, n, 60, cab); }, [&] { CargarTexto100(ruta, t100, n, 60); },
        [&] { CargarCarrerasNuevas(ruta, n); },        [&] { CargarAsignaturas(ruta, asig, 1); },
    };
    for (auto &f : lectores) {
        ErrorDatos = false;
        avisos.g.mensajes.clear();
        f();
        EXPECT_TRUE(ErrorDatos);
        EXPECT_EQ(avisos.mensajes().size(), 1);
    }
}

TEST_F(Lectores, FicheroVacioDaCeroYLaRuta)
{
    QString ruta = dir.escribir("vacio", QByteArray());
    TablaLineas t;
    int n = 5;
    CargarLista(ruta, t, n, 60);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(t[0].q(), ruta);
}

TEST_F(Lectores, MasLineasQueLaTablaSeIgnoran)
{
    QByteArray b;
    for (int i = 0; i < 1200; ++i)
        b += "l" + QByteArray::number(i) + "\n";
    QString ruta = dir.escribir("mucho", b);
    TablaLineas t;
    int n = 0;
    CargarLista(ruta, t, n, 60);
    EXPECT_EQ(n, 1100);
    EXPECT_EQ(QuitarBlancosDerecha(t[1100].str()), "l1099");
    TablaLineas90 t90;
    CargarLista90(ruta, t90, n, 0);
    EXPECT_EQ(n, 250);
}

TEST_F(Lectores, ListaSimpleNoRellena)
{
    QString ruta = dir.escribir("fam", QByteArray("1Actividades f\xEDsicas\n") + QByteArray(80, 'z') + "\n");
    TablaLineas t;
    int n = 0;
    CargarListaSimple(ruta, t, n, 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(t[1].str(), "1Actividades f\xC3\xADsicas");
    // The first 60 bytes of the raw line are kept.
    EXPECT_EQ(t[2].size(), 60u);
}

TEST_F(Lectores, CabecerasDevuelvenTextoYNumeroDeLinea)
{
    QString ruta = dir.escribir("fp", QByteArray("-Agraria\nTitulo uno\n-Comercio\nTitulo dos\n"));
    TablaLineas t;
    t[0] = std::string_view("intacta");
    TablaCabeceras cab;
    int n = 0;
    CargarCabeceras(ruta, t, n, 12, cab);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(t[1].str(), "Agraria     ");
    EXPECT_EQ(t[2].str(), "Comercio    ");
    EXPECT_EQ(cab[1], 1);
    EXPECT_EQ(cab[2], 3);
    EXPECT_EQ(t[0].str(), "intacta");
}

TEST_F(Lectores, Texto100CortaEnBytes)
{
    QString ruta = dir.escribir("informa_l", QByteArray("13Acceso\n") + QByteArray(70, '\xE1') + "\n");
    TablaTextos100 t;
    int n = 0;
    CargarTexto100(ruta, t, n, 60);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(t[1].size(), 60u);
    EXPECT_EQ(t[1].str().substr(0, 8), "13Acceso");
    EXPECT_EQ(t[2].size(), 60u); // 30 two-byte characters
}

TEST_F(Lectores, AsignaturasEnBloquesDe26)
{
    QByteArray b;
    for (int i = 1; i <= 52; ++i)
        b += "linea " + QByteArray::number(i) + "\n";
    QString ruta = dir.escribir("asignafp", b);
    TablaAsignaturas t;
    CargarAsignaturas(ruta, t, 99);
    EXPECT_EQ(QuitarBlancosDerecha(t[1][1].str()), "linea 2");
    EXPECT_EQ(QuitarBlancosDerecha(t[1][25].str()), "linea 26");
    EXPECT_EQ(QuitarBlancosDerecha(t[2][1].str()), "linea 28");
    EXPECT_EQ(QuitarBlancosDerecha(t[2][25].str()), "linea 52");
    EXPECT_TRUE(t[3][1].vacia());
    EXPECT_EQ(t[1][1].size(), 60u);
    // Read again from a file of one block and a half: nothing of the first file is left behind.
    QByteArray c;
    for (int i = 1; i <= 30; ++i)
        c += "nueva " + QByteArray::number(i) + "\n";
    CargarAsignaturas(dir.escribir("asignagm", c), t, 0);
    EXPECT_EQ(QuitarBlancosDerecha(t[1][25].str()), "nueva 26");
    EXPECT_EQ(QuitarBlancosDerecha(t[2][3].str()), "nueva 30");
    EXPECT_TRUE(t[2][4].vacia());
    EXPECT_TRUE(t[2][25].vacia());
    CargarAsignaturas(dir.escribir("asignaba", "solo la cabecera\n"), t, 0);
    EXPECT_TRUE(t[1][1].vacia());
    EXPECT_TRUE(t[2][1].vacia());
}

TEST_F(Lectores, AsignaturasOtrasEnBloquesDe51)
{
    AsignaturasOtros.crear();
    QByteArray b;
    for (int i = 1; i <= 102; ++i)
        b += "o" + QByteArray::number(i) + "\n";
    QString ruta = dir.escribir("asignaot", b);
    CargarAsignaturasOtras(ruta, 0);
    EXPECT_EQ(QuitarBlancosDerecha(AsignaturasOtros[1][1].str()), "o2");
    EXPECT_EQ(QuitarBlancosDerecha(AsignaturasOtros[2][50].str()), "o102");
    AsignaturasOtros.liberar();
}

TEST_F(Lectores, CarrerasNuevas)
{
    QString ruta = dir.escribir("carrenue", QByteArray("Grado en Magisterio\nIngenier\xED" "a\n"));
    int n = 0;
    CargarCarrerasNuevas(ruta, n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(NombresLocalesGrado[2].q(), QString("Ingeniería").leftJustified(60, ' '));
}

TEST_F(Lectores, FinalesDeLineaNoCambianLoLeido)
{
    // The same three lines (one empty, one with a Latin-1 letter) with LF, with CR LF and without
    // a final line end.
    struct Caso {
        const char *nombre;
        QByteArray texto;
    } casos[] = {
        {"lf", QByteArray("-uno\n\ntr\xE9s\n")},
        {"crlf", QByteArray("-uno\r\n\r\ntr\xE9s\r\n")},
        {"sin_final", QByteArray("-uno\r\n\r\ntr\xE9s")},
    };
    for (const auto &c : casos) {
        QString ruta = dir.escribir(c.nombre, c.texto);
        TablaLineas t;
        int n = 0;
        CargarLista(ruta, t, n, 6);
        EXPECT_EQ(n, 3) << c.nombre;
        EXPECT_EQ(t[1].str(), "-uno  ") << c.nombre;
        EXPECT_EQ(t[2].str(), "      ") << c.nombre;
        EXPECT_EQ(t[3].str(), "tr\xC3\xA9s  ") << c.nombre;
        CargarListaSimple(ruta, t, n, 0);
        EXPECT_EQ(n, 3) << c.nombre;
        EXPECT_EQ(t[3].str(), "tr\xC3\xA9s") << c.nombre;
        TablaTextos100 t100;
        CargarTexto100(ruta, t100, n, 6);
        EXPECT_EQ(n, 3) << c.nombre;
        EXPECT_EQ(t100[3].str(), "tr\xC3\xA9s ") << c.nombre; // six bytes
        TablaCabeceras cab;
        CargarCabeceras(ruta, t, n, 4, cab);
        EXPECT_EQ(n, 1) << c.nombre;
        EXPECT_EQ(t[1].str(), "uno ") << c.nombre;
    }
    EXPECT_TRUE(avisos.mensajes().isEmpty());
}

TEST_F(Lectores, CuentasEnElBordeDeLaCapacidad)
{
    auto fichero = [&](const QString &nombre, int lineas, const QByteArray &prefijo = "l") {
        QByteArray b;
        for (int i = 1; i <= lineas; ++i)
            b += prefijo + QByteArray::number(i) + "\n";
        return dir.escribir(nombre, b);
    };
    TablaLineas t;
    TablaLineas75 t75;
    TablaLineas90 t90;
    TablaTextos100 t100;
    TablaCabeceras cab;
    struct Caso {
        const char *nombre;
        int capacidad;
        std::function<std::string(const QString &, int &)> leer; // the reader; gives the last entry
        const char *prefijo = "l";
    } casos[] = {
        {"lista", 1100, [&](const QString &r, int &n) { CargarLista(r, t, n, 10); return t[n].str(); }},
        {"lista75", 1100, [&](const QString &r, int &n) { CargarLista75(r, t75, n, 10); return t75[n].str(); }},
        {"simple", 1100, [&](const QString &r, int &n) { CargarListaSimple(r, t, n, 0); return t[n].str(); }},
        {"lista90", 250, [&](const QString &r, int &n) { CargarLista90(r, t90, n, 0); return t90[n].str(); }},
        {"texto100", 600, [&](const QString &r, int &n) { CargarTexto100(r, t100, n, 10); return t100[n].str(); }},
        {"carrenue", 350, [&](const QString &r, int &n) { CargarCarrerasNuevas(r, n); return NombresLocalesGrado[n].str(); }},
        {"cabeceras", 1100, [&](const QString &r, int &n) { CargarCabeceras(r, t, n, 10, cab); return t[n].str(); }, "-l"},
    };
    for (const auto &c : casos) {
        for (int lineas : {c.capacidad, c.capacidad + 1}) {
            int n = -1;
            std::string ultima = c.leer(fichero(QString("%1_%2").arg(c.nombre).arg(lineas), lineas, c.prefijo), n);
            EXPECT_EQ(n, c.capacidad) << c.nombre << " " << lineas;
            EXPECT_EQ(QuitarBlancosDerecha(ultima), "l" + std::to_string(c.capacidad)) << c.nombre << " " << lineas;
        }
    }
    EXPECT_EQ(cab[1100], 1100);
    EXPECT_TRUE(avisos.mensajes().isEmpty());
    EXPECT_FALSE(ErrorDatos);
}

// A text saved as UTF-8 where a Latin-1 one belongs is damaged: named, and the table is left as a
// missing file leaves it; so is a Latin-1 text with one line saved as UTF-8, whose message names the
// line. Latin-1 text with accents, plain ASCII, and bytes that are no text (where a short run may
// happen to be UTF-8) read as before.
TEST_F(Lectores, TextoGuardadoEnUtf8EsUnFicheroDanado)
{
    struct Caso {
        QByteArray contenido;
        bool danado;
        int linea = 0; // the line the message names (0: the whole file)
    } casos[] = {
        {"Caf\xC3\xA9s\r\nEspa\xC3\xB1" "a\r\n", true},       // UTF-8 with accents
        {"Caf\xE9s\r\nEspa\xF1" "a\r\n", false},               // Latin-1
        {"Cafes\r\nEspana\r\n", false},                         // ASCII
        {"Caf\xC3\xA9s y Espa\xF1" "a\r\n", false},            // Latin-1 "Ã©" beside "ñ": not UTF-8
        {"\xC0\xAF\r\n", false},                                // an overlong form is not UTF-8
        {"\xE2\x82\xAC 10\r\n", true},                          // "€" in UTF-8
        {"Caf\xE9s\r\nTe\r\nEspa\xC3\xB1" "a\r\nEspa\xF1" "a\r\n", true, 3}, // line 3 in UTF-8
        {"Caf\xE9s\nEspa\xC3\xB1" "a", true, 2},                  // the last line, without its end
        {"\x01\x02\xFF\n\xC3\xA9\n", false},                     // no text: not a line in UTF-8
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.contenido.toHex().toStdString());
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        const QString ruta = dir.escribir("lista", c.contenido);
        TablaLineas t;
        int n = -1;
        CargarLista(ruta, t, n, 20);
        EXPECT_EQ(avisos.mensajes(), c.danado ? QStringList{c.linea ? TextoLineaUtf8(ruta, c.linea)
                                                                    : TextoFaltanFicheros(ruta)}
                                              : QStringList{});
        EXPECT_EQ(ErrorDatos, c.danado);
        EXPECT_EQ(n, c.danado ? -1 : ContarLineas(c.contenido));
    }
    ErrorDatos = false;
}

// However many readers meet a damaged or missing file in one start, it is named once; once
// ErrorDatos is clear again (a new start), it is named again.
TEST_F(Lectores, CadaFicheroSeNombraUnaVezPorArranque)
{
    const QString falta = dir.ruta("no_existe");
    const QString otro = dir.ruta("tampoco");
    TablaLineas t;
    int n = 0;
    CargarLista(falta, t, n, 60);
    CargarLista(otro, t, n, 60);
    CargarLista(falta, t, n, 60);
    AvisarFicheroDanado(otro);
    EXPECT_EQ(avisos.mensajes(), (QStringList{TextoFaltanFicheros(falta), TextoFaltanFicheros(otro)}));
    EXPECT_TRUE(FicheroAvisado(falta));
    EXPECT_TRUE(FicheroAvisado(otro));
    ErrorDatos = false;
    EXPECT_FALSE(FicheroAvisado(falta));
    CargarLista(falta, t, n, 60);
    EXPECT_EQ(avisos.mensajes().size(), 3);
    ErrorDatos = false;
}

// An item of a table past the end of the list it names: the list is the file that is off when the
// items past it name every line up to the largest (it lost its last lines), the table when a stray
// value leaves holes.
TEST(ItemsFueraDeLista, NombraElFicheroQueTieneElValorMalo)
{
    struct Caso {
        std::vector<int> items;
        int lineas;
        const char *nombrado; // nullptr: nothing to name
    } casos[] = {
        {{1, 2, 3, 4, 5, 6}, 6, nullptr},
        {{1, 2, 3, 4, 5, 6}, 3, "lista"},  // the list lost lines 4..6
        {{1, 2, 3, 4, 5, 6}, 0, "lista"},  // an empty list
        {{6, 5, 4, 3, 2, 1}, 5, "lista"},  // one line short
        {{1, 2, 3, 200}, 3, "tabla"},      // a stray value
        {{1, 2, 3, 5, 6}, 3, "tabla"},     // line 4 named by no row: not a lost tail
        {{}, 0, nullptr},
    };
    CarpetaTemporal dir;
    AvisosGrabados avisos;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.lineas);
        avisos.g.mensajes.clear();
        ErrorDatos = false;
        AvisarItemsFueraDeLista(dir.ruta("tabla"), c.items, dir.ruta("lista"), c.lineas);
        if (!c.nombrado) {
            EXPECT_TRUE(avisos.mensajes().isEmpty());
            continue;
        }
        EXPECT_EQ(avisos.mensajes(), QStringList{TextoFaltanFicheros(dir.ruta(c.nombrado))});
    }
    ErrorDatos = false;
}
