#include "carpeta_grados.h"

#include "carpeta_prueba.h"
#include "datos.h"
#include "enteros.h"

#include <cstring>

QByteArray Lineas(std::initializer_list<QByteArray> l)
{
    QByteArray b;
    for (const auto &x : l)
        b += x + "\r\n";
    return b;
}

namespace {

QByteArray Bloques(const QByteArray &nombre, int bloques, int porBloque)
{
    QByteArray b;
    for (int k = 1; k <= bloques; ++k) {
        b += nombre + " " + QByteArray::number(k) + " cabecera\r\n";
        for (int l = 1; l < porBloque; ++l)
            b += nombre + " " + QByteArray::number(k) + "." + QByteArray::number(l) + "\r\n";
    }
    return b;
}

QByteArray Familias()
{
    static const char claves[] = "123456789ABCDEFGHIJKLMNOPQ";
    QByteArray b;
    for (int n = 1; n <= 26; ++n)
        b += QByteArray(1, claves[n - 1]) + "familias " + QByteArray::number(n) + "\r\n";
    b += "\r\n\r\n\r\n"; // 27..29
    for (int g = 1; g <= 9; ++g) {
        // Families 1..26; the last group's third is none.
        QByteArray f = QByteArray::number(3 * g - 2).rightJustified(2, '0') +
                       QByteArray::number(3 * g - 1).rightJustified(2, '0') +
                       QByteArray::number(3 * g % 27).rightJustified(2, ' ');
        b += f + "  familias grupo " + QByteArray::number(g) + "  \r\n";
    }
    b += "\r\n"; // 39
    for (int g = 1; g <= 9; ++g)
        b += "010203familias basica " + QByteArray::number(g) + "\r\n";
    return b;
}

// Numbered lines "nombre k", k = desde..hasta.
QByteArray Numeradas(const QByteArray &nombre, int desde, int hasta)
{
    QByteArray b;
    for (int k = desde; k <= hasta; ++k)
        b += nombre + " " + QByteArray::number(k) + "\r\n";
    return b;
}

// The province keys of each place group, in the order of CodProvincia.
const char *const ClavesGrupo[4] = {"6IJK14237ADEFGH589B", "E14D67KLJ8H9ABCI253G", "789ABCGDEF6J312", "5A67892314"};

// Place list "luN": one centre for every province of the group, named "luN k" after its key.
QByteArray ListaLugares(int grupo)
{
    QByteArray b;
    int k = 0;
    for (const char *c = ClavesGrupo[grupo - 1]; *c; ++c)
        b += QByteArray(1, *c) + "lu" + QByteArray::number(grupo) + " " + QByteArray::number(++k) + "\r\n";
    return b;
}

QByteArray Lugar(int comunidad, const QByteArray &nombre, const QByteArray &web)
{
    return QByteArray::number(comunidad).rightJustified(2, '0') + nombre.leftJustified(35, ' ') + web;
}

} // namespace

QByteArray TablaLugares(std::initializer_list<QByteArray> lu1, std::initializer_list<QByteArray> lu2,
                        std::initializer_list<QByteArray> lu3, std::initializer_list<QByteArray> lu4)
{
    QByteArray b;
    const std::initializer_list<QByteArray> bloques[4] = {lu1, lu2, lu3, lu4};
    for (int g = 0; g < 4; ++g) {
        const int filas = static_cast<int>(std::strlen(ClavesGrupo[g]));
        int r = 0;
        for (const QByteArray &fila : bloques[g]) {
            b += fila + "\r\n";
            ++r;
        }
        for (; r < filas; ++r)
            b += "0\r\n";
    }
    return b;
}

CarpetaGrados::CarpetaGrados()
{
    auto &f = ficheros;
    // Per-language lists.
    f["cas/materiasp"] = Lineas({"materiasp 1 F\xEDsica", "materiasp 2"});
    f["cas/carreran"] = Lineas({"carreran 1", "carreran 2", "carreran 3"});
    f["cas/carrenue"] = Lineas({"carrenue 1", "carrenue 2"});
    f["cas/carreranb"] = Lineas({"carreranb 1", "carreranb 2"});
    f["cas/otros"] = Lineas({"otros 1", "otros 2"});
    // Every line the itineraries window reads (52).
    f["cas/itinerar"] = Numeradas("itinerar", 1, 52);
    f["cas/fp"] = Lineas({"-fp familia 1", "fp 2", "fp 3", "-|fp familia 2", "fp 5", "-!fp fin", "fp 7"});
    // Every requirement line "datfpsphp" names (its columns 5..17 hold 5..17).
    f["cas/reqfp"] = Numeradas("reqfp", 1, 17);
    f["cas/asignafp"] = Bloques("asignafp", 7, 26); // one block per line of "fp"
    f["cas/asignaot"] = Bloques("asignaot", 2, 51);
    f["cas/activida"] = Lineas({"AC01 activida 1", "AC02 activida 2", "AC03 activida 3"});
    f["cas/familias"] = Familias();
    // profesio: 1-4 code, 6-9 code, 11-50 name, 51-56 phrase numbers
    f["cas/cualidad"] = Lineas({"cualidad 1", "cualidad 2", "cualidad 3"});
    f["cas/interes"] = Lineas({"interes 1", "interes 2", "interes 3"});
    // Line 1: a 40-character name with an accented letter, then short phrases 1 and 2 (every
    // phrase of "fracortas" is named by a profession).
    f["cas/profesio"] = Lineas({"AC01      profesio 1 de nombre largo y m\xE1s letras   1  2",
                                "AC02 AC01 profesio 2", "AC03 AC02 profesio 3"});
    // The professions questionnaire's phrases: short (codes, phrase) and long (phrase, codes at 116).
    f["cas/fracortas"] = Lineas({"AC01      fracortas 1", "AC02 AC01 fracortas 2"});
    // One long phrase for each of the window's 15 icons.
    QByteArray largas = Lineas({QByteArray("fralargas 1").leftJustified(115, ' ') + "AC01 AC02"});
    for (int j = 2; j <= 15; ++j)
        largas += QByteArray("fralargas " + QByteArray::number(j)).leftJustified(115, ' ') + "AC03\r\n";
    f["cas/fralargas"] = largas;

    // Data-folder files.
    f["comunida"] = Lineas({"01comunida 1", "02comunida 2"});
    f["lugar"] = Lineas({Lugar(1, "lugar 1", "www.lugar1.es"), Lugar(2, "lugar 2", "www.lugar2.es")});
    // One line per community: 14 ignored characters, then the site.
    QByteArray comuint = Lineas({"comuint ignora" "www.comuint1.es"});
    for (int c = 2; c <= 19; ++c)
        comuint += "comuint ignora" "www.comuint" + QByteArray::number(c) + ".es\r\n";
    f["comuint"] = comuint;
    // A centre in every province: 19, 20, 15 and 10 lines.
    for (int g = 1; g <= 4; ++g)
        f["lu" + QString::number(g)] = ListaLugares(g);
    // The 41 comarcas (code, number, name) and the Barcelona-area entries; the Madrid zones.
    QByteArray comarcas;
    for (int c = 1; c <= 41; ++c)
        comarcas += "5" + QByteArray(1, char('A' + (c - 1) % 26)) + QByteArray::number(c).rightJustified(2, '0') +
                    "comarca " + QByteArray::number(c) + "\r\n";
    // As many lines as the shipped file has.
    for (int k = 42; k <= LineasComarcas; ++k)
        comarcas += "5" + QByteArray(1, char('a' + k - 42)) + "area " + QByteArray::number(k - 41) + "\r\n";
    f["comarcas"] = comarcas;
    // Every Madrid zone 1..28 with a line; zone 1 with two, then second lines from zone 3 on, up to
    // as many lines as the shipped file has.
    QByteArray zonas = Lineas({"8A01zona 1 a", "8B01zona 1 b", "8C02zona 2"});
    int lineas = 3;
    for (const char *parte : {"", " b", " c"})
        for (int z = 3; z <= 28 && lineas < LineasZonasMadrid; ++z, ++lineas)
            zonas += "8" + QByteArray(1, char('C' + (z - 2) % 20)) + QByteArray::number(z).rightJustified(2, '0') +
                     "zona " + QByteArray::number(z) + parte + "\r\n";
    f["comarcasm"] = zonas;
    // The 12 itineraries of the advice test and the 19 areas of the ESO questionnaire, each with an
    // item (and the ESO table's unused row 20).
    f["cuestiocua"] = Lineas({"2;1;2"}) + QByteArray("1;1\r\n").repeated(11);
    f["cuestioint"] = Lineas({"1;3"}) + QByteArray("1;1\r\n").repeated(11);
    f["cuestioeso"] = Lineas({"1;4", "2;5;6"}) + Numeradas("1;", 7, 23).replace("; ", ";") + Lineas({"0"});
    // Three blocks of NumGrados lines: universities, marks, local names.
    f["datcarnphp"] = Lineas({"3;1;2;1", "1;2", "0", "3;52;10;70", "1;60", "0", "3;2;1;2", "1;0", "0"});
    // 14 columns: branch, group, two itineraries, four professions, family, code, four subjects.
    f["datgradosphp"] = Lineas({"1;1;1;2;1;0;0;0;5;101;1;2;0;0", "2;0;12;3;2;3;0;0;6;102;50;0;0;0",
                                "4;2;11;11;0;0;0;0;7;103;0;0;0;0"});
    // Column j holds j: itineraries 1..4, requirement lines, family 24; the professions (18..23)
    // 1, 2, 3, 1, 2, 3 (lines of "profesio").
    QByteArray fps;
    for (int j = 1; j <= 24; ++j)
        fps += QByteArray::number(j >= 18 && j <= 23 ? (j - 18) % 3 + 1 : j) + (j < 24 ? ";" : "");
    // One line per line of "fp".
    QByteArray lineasFps;
    for (int t = 1; t <= 7; ++t)
        lineasFps += fps + "\r\n";
    f["datfpsphp"] = lineasFps;
    // Blocks of NumLugares[1..4] = 19, 20, 15, 10 lines; codes of titles of "fp".
    f["datluggsphp"] = TablaLugares({"1;2", "2;3;5"}, {"1;7"}, {}, {"1;2"});
    // One group per line of "lugar".
    f["dobles"] = Lineas({"09dobles universidad", "    101103ABCD", "02dobles universidad 2"});
    // The family statistics: studies and jobs percentages of the 26 families.
    QByteArray estad;
    for (int n = 1; n <= 26; ++n)
        estad += QByteArray::number(n / 2.0, 'f', 1).leftJustified(5, ' ') +
                 QByteArray::number(n / 4.0, 'f', 1).rightJustified(5, ' ') + "\r\n";
    f["fami_estad.txt"] = estad;

    // Files of the itineraries window: 40 ESO questions (weight class and answer type digits first),
    // the grado medio questionnaire (11 statements, 3 items), the grado medio titles with their
    // subject blocks, places and figures.
    QByteArray cuestion;
    const char pesos[] = "234589", tipos[] = "23456";
    for (int q = 1; q <= 40; ++q)
        cuestion += QByteArray(1, pesos[(q - 1) % 6]) + QByteArray(1, tipos[(q - 1) % 5]) + "cuestion " +
                    QByteArray::number(q) + "\r\n";
    f["cas/cuestion"] = cuestion;
    QByteArray cuesgm;
    for (int k = 1; k <= 11; ++k)
        cuesgm += "cuesgm enunciado " + QByteArray::number(k) + "\r\n";
    f["cas/cuesgm"] = cuesgm + Lineas({"10cuesgm item 1", "25cuesgm item 2", "x7cuesgm item 3"});
    f["cas/fp2"] = Lineas({"-fp2 familia 1", "fp2 2", "fp2 3", "-|fp2 familia 2", "fp2 5", "-!fp2 fin", "fp2 7"});
    f["cas/asignagm"] = Bloques("asignagm", 7, 26);
    // Blocks of NumLugares[1..4] = 19, 20, 15, 10 lines; codes of titles of "fp2".
    f["datluggmphp"] = TablaLugares({"1;2", "2;3;5"}, {"1;7"}, {}, {"1;2"});
    f["datfpmphp"] = Lineas({"1;2;0;1;1;2;0", "0;0;0;1;0;0;0", "2;0;0;1;3;0;0", "0;0;0;2;0;0;0", "3;1;0;2;3;1;0",
                             "0;0;0;3;0;0;0", "1;0;0;3;1;0;0"});
}

void CarpetaGrados::escribirEn(const QString &carpetaDatos) const
{
    for (auto it = ficheros.begin(); it != ficheros.end(); ++it) {
        if (!it.key().startsWith(QLatin1String("cas/"))) {
            EscribirFicheroPrueba(carpetaDatos + it.key(), it.value());
            continue;
        }
        for (const char *idioma : {"cas/", "catVal/", "galego/", "euskera/"})
            EscribirFicheroPrueba(carpetaDatos + QLatin1String(idioma) + it.key().mid(4), it.value());
    }
}

QString CarpetaGrados::escribir(const QString &carpeta) const
{
    QString base = carpeta;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    for (auto it = ficheros.begin(); it != ficheros.end(); ++it)
        EscribirFicheroPrueba(base + QStringLiteral("rumbora18_19/") + it.key(), it.value());
    CarpetaDatos = base + QStringLiteral("rumbora18_19/");
    SubcarpetaIdioma = QStringLiteral("cas/");
    return CarpetaDatos;
}

void CrearTablasGrados()
{
    for (auto *t : {&NombresGrados, &NombresAgrupaciones, &TitulosGS, &OtrosEstudios, &Comunidades, &Listado,
                    &Listado2, &RequisitosFP, &ListaActividades, &WebLugar, &WebComunidad, &NombresLugar,
                    &Lugares1, &Lugares2, &Lugares3, &Lugares4, &FamiliasGS, &ListaFamilias, &NombresItinerarios,
                    &Cuestiones, &TitulosGM, &FamiliasGM})
        t->crear();
    for (auto &t : ListaAux)
        t.crear();
    AsignaturasGS.crear();
    AsignaturasOtros.crear();
    AsignaturasGM.crear();
    EnunciadosGM.crear();
    CuestionarioGM.crear();
    CualidadesItinerario.crear();
    InteresesItinerario.crear();
    PreguntasArea.crear();
    UnivGrado.crear();
    NotasCorte.crear();
}

void EscribirFicherosGrados(const QString &carpetaDatos) { CarpetaGrados().escribirEn(carpetaDatos); }
