// The detail panel's print button: the degree report and the arts report.
#include "ventana_grados_prueba.h"

#include "texto.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// Fixture with three degrees, each in the branch of its own number, with field 1 equal to that
// number, field 10 set to 100 plus it and fields 11 to 14 at zero; only degree 2 gets
// universities, one in each of two communities, so its report has two community groups.
struct Informes : OtrosEstudios_ {
    void SetUp() override
    {
        OtrosEstudios_::SetUp();
        NumGrados = 3;
        for (int d = 1; d <= 3; ++d) {
            NombresGrados[d] = Relleno(QStringLiteral("Grado %1").arg(d));
            RamaGrado[d] = d;
            DatosGrados[d][1] = d;
            // Fields 10 to 14 are cleared before field 10 is set, so no value left by another test
            // shows through in 11 to 14.
            for (int k = 10; k <= 14; ++k)
                DatosGrados[d][k] = 0;
            DatosGrados[d][10] = 100 + d;
            // Slot 0 of both tables holds the count of universities offered; Ofrece raises it, so
            // starting at zero makes its first call fill slot 1.
            UnivGrado[d][0] = 0;
            NotasCorte[d][0] = 0;
        }
        NumNombresLugar = 2;
        NombresLugar[1] = Relleno(QStringLiteral("Universidad de Granada"), 35);
        NombresLugar[2] = Relleno(QStringLiteral("Universidad de Oviedo"), 35);
        ComunidadLugar[1] = 1;
        ComunidadLugar[2] = 3;
        // Place 1 lies in community 1 and place 2 in community 3; the marks 52 and 61 come out in
        // the report as 5,2 and 6,1.
        Ofrece(2, 1, 52);
        Ofrece(2, 2, 61);
    }
    // Appends university u with cut-off mark m to degree d: the count in UnivGrado[d][0] is raised
    // first and copied into NotasCorte[d][0], and the new entry goes to that slot, so the two
    // calls above fill slots 1 and 2. Values are narrowed to uint8_t, so they must lie in 0..255.
    void Ofrece(int d, int u, int m)
    {
        const int k = ++UnivGrado[d][0];
        NotasCorte[d][0] = static_cast<std::uint8_t>(k);
        UnivGrado[d][k] = static_cast<std::uint8_t>(u);
        NotasCorte[d][k] = static_cast<std::uint8_t>(m);
        NombreEnUniv[d][k] = 0;
    }
    // Profile block of degree 2 with n lines.
    void Perfil(int n)
    {
        // Writes the degree text file with a "<<102" block for degree 2, a blank line, then the n
        // profile lines, closed by "<<103"; each line ends in CR LF.
        QByteArray b = "<<102 Grado 2\r\n\r\n";
        for (int i = 1; i <= n; ++i)
            b += "perfil " + QByteArray::number(i) + "\r\n";
        b += "<<103\r\n";
        dir.escribir("rumbora18_19/cas/grados.txt", b);
    }
    QString Pdf() { return dir.ruta("informe.pdf"); }
    // Width and height of the first page of a PDF, in points.
    QSizeF Pagina(const QString &ruta)
    {
        // pdfinfo is run on the file and its "Page size" line parsed; a missing tool, a timeout or
        // no such line give an empty size, which UnaColumnaOTresApaisadas rejects.
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {ruta});
        p.waitForFinished(EsperaProceso);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(info);
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }
};

// Report lines are padded on the right, so each is stripped of trailing blanks before being
// compared.
QStringList SinBlancos(const QStringList &l)
{
    QStringList r;
    for (const QString &s : l)
        r << QuitarBlancosDerecha(s);
    return r;
}

} // namespace

// ---- Degree report ----------------------------------------------------------------------------------------

TEST_F(Informes, InformeDeUnGrado)
{
    Perfil(3);
    GradoSel = 2;
    // The bold lines, before printing uses them up.
    Impresora::PrepararPrueba(false);
    // With the dialog declined the report lines and bold marks are still built, so this click
    // gives the bold lines without printing; 2 and 9 are the "-" heading line and the "-     T277"
    // line.
    f->BotImprimirNClick();
    EXPECT_EQ(Negritas(), (QList<int>{2, 9}));
    // The second click accepts the dialog and writes the PDF; afterwards print mode must be off
    // again.
    Impresora::PrepararPrueba(true, Pdf());
    f->BotImprimirNClick();
    EXPECT_FALSE(ModoImpresion);
    EXPECT_EQ(Impresora::DialogosPedidos(), 1);
    const QStringList l = SinBlancos(Informe(NumImpLineas));

    // The title is text 522, a colon and the degree name.
    EXPECT_EQ(l[0], QStringLiteral("T522: Grado 2"));
    EXPECT_EQ(l[1], QString());
    EXPECT_EQ(l[2], QStringLiteral("-") + QString(17, QLatin1Char(' ')) + QStringLiteral("T593"));
    EXPECT_EQ(l[3], QStringLiteral("Not."));
    EXPECT_EQ(l[4], QStringLiteral("- Comunidad 1"));
    // Each university line begins with "<" and ends with its mark divided by ten with a decimal
    // comma: 52 gives " 5,2".
    EXPECT_TRUE(l[5].startsWith(QStringLiteral("<Universidad de Granada")) && l[5].endsWith(QStringLiteral(" 5,2")))
        << l[5].toStdString();
    EXPECT_EQ(l[6], QStringLiteral("- Comunidad 3"));
    EXPECT_TRUE(l[7].endsWith(QStringLiteral(" 6,1")));
    EXPECT_EQ(l[8], QString());
    EXPECT_EQ(l[9], QStringLiteral("-     T277"));

    // The profile heading and the profile as shown, last.
    const int cabecera = static_cast<int>(l.indexOf(QString(13, QLatin1Char(' ')) + QStringLiteral("T278")));
    ASSERT_GT(cabecera, 9);
    EXPECT_EQ(l[cabecera - 1], QStringLiteral("T715"));
    EXPECT_EQ(l.mid(cabecera + 1), (QStringList{"perfil 1", "perfil 2", "perfil 3"}));
    // Three profile lines follow the heading, so the last index is cabecera + 3.
    EXPECT_EQ(NumImpLineas, cabecera + 3);

    // The window shows the profile afterwards.
    EXPECT_TRUE(Visible(f->RichSalidas));
    EXPECT_FALSE(Visible(f->GridNotas));
    const QString texto = TextoPdf(Pdf());
    // The PDF text must hold both the title and the last profile line.
    EXPECT_TRUE(texto.contains("T522: Grado 2")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("perfil 3"));
}

// The "text 522: " prefix is kept for a 49-character name and left out for the 50-character name
// that begins with "Grado en", and the title is cut to 60 bytes without splitting a character.
// Worked: "Titulo largo de grado: " takes 23 bytes, leaving 37; each á takes two bytes in UTF-8,
// so 18 of them (36 bytes) fit and a 19th would not.
TEST_F(Informes, TituloDelInforme)
{
    Perfil(1);
    const QString nombre49 = QString(49, QLatin1Char('n'));
    const QString nombre50 = QStringLiteral("Grado en ") + QString(41, QLatin1Char('x'));
    const QString acentos = QString(24, QChar(0x00E1)) + QStringLiteral("b");  // 49 bytes
    const QString largo = QStringLiteral("Titulo largo de grado");
    const struct {
        QString texto522;
        QString nombre;
        QString titulo;
    } casos[] = {
        {"T522", QStringLiteral("Grado 2"), QStringLiteral("T522: Grado 2")},
        {"T522", nombre50, nombre50},
        {"T522", nombre49, QStringLiteral("T522: ") + nombre49},
        // Cut to 60 bytes at a whole character.
        {largo, acentos, largo + QStringLiteral(": ") + acentos.left(18)},
        {largo, nombre49, (largo + QStringLiteral(": ") + nombre49).left(60)},
    };
    // Declining the dialog is enough here: the title line is built whether or not anything prints.
    Impresora::PrepararPrueba(false);
    for (const auto &c : casos) {
        Texto[522] = c.texto522;
        // Each case overwrites text 522 and the name of degree 2 before the same click.
        NombresGrados[2] = Relleno(c.nombre);
        GradoSel = 2;
        f->BotImprimirNClick();
        EXPECT_EQ((*ImpLineas)[0].q(), c.titulo) << c.nombre.toStdString();
    }
}

TEST_F(Informes, SinGradoNoHayInforme)
{
    (*ImpLineas)[0] = QStringLiteral("anterior");
    GradoSel = 0;
    Impresora::PrepararPrueba(true, Pdf());
    // The university grid is shown before the click; the last check finds it not visible
    // afterwards although no report was made.
    f->detalle.Mostrar(TForm1::Detalle::Notas);  // a degree's universities
    f->BotImprimirNClick();
    EXPECT_FALSE(ModoImpresion);
    EXPECT_EQ(Impresora::DialogosPedidos(), 0);
    EXPECT_EQ((*ImpLineas)[0].q(), QStringLiteral("anterior"));
    EXPECT_FALSE(Visible(f->GridNotas));
}

TEST_F(Informes, UnaColumnaOTresApaisadas)
{
    GradoSel = 2;
    // Fixed lines before the profile: the first report tells how many.
    Perfil(1);
    Impresora::PrepararPrueba(false);
    f->BotImprimirNClick();
    // With one profile line the last index is the fixed lines plus one, so fijas counts the lines
    // before the profile and Perfil(total - fijas) makes the last index equal total.
    const int fijas = NumImpLineas - 1;
    for (const int total : {74, 75}) {
        Perfil(total - fijas);
        // The old PDF is removed so that Pagina reads the file of this run only.
        QFile::remove(Pdf());
        Impresora::PrepararPrueba(true, Pdf());
        f->BotImprimirNClick();
        ASSERT_EQ(NumImpLineas, total);
        const QSizeF p = Pagina(Pdf());
        ASSERT_FALSE(p.isEmpty());
        // Up to last index 74 the page is portrait; at 75 it turns landscape.
        EXPECT_EQ(p.width() > p.height(), total > 74) << total;
    }
}

TEST_F(Informes, CancelarNoImprime)
{
    Perfil(2);
    GradoSel = 2;
    // Declining the dialog with a PDF path given writes no file, yet the report lines are built to
    // the end.
    Impresora::PrepararPrueba(false, Pdf());
    f->BotImprimirNClick();
    EXPECT_FALSE(QFile::exists(Pdf()));
    EXPECT_FALSE(ModoImpresion);
    EXPECT_EQ(QuitarBlancosDerecha((*ImpLineas)[NumImpLineas].q()), QStringLiteral("perfil 2"));
}

// ---- Arts report ------------------------------------------------------------------------------------------

namespace {

// Pads with spaces or cuts to exactly n bytes, giving the fixed-width columns of the centre lines.
QByteArray Col(const QByteArray &t, int n) { return t.leftJustified(n, ' ', true); }

} // namespace

TEST_F(Informes, InformeDeMusicaYDanza)
{
    // The same file serves music and dance; the lines "f1 especialidades" and "f2" appear in
    // neither report. Byte \xFA is read as the Latin-1 ú and printed in UTF-8.
    const QByteArray fichero = Lineas({"-M\xFAsica", "Texto general", "f1 especialidades", "-Especialidades",
                                       "f2", "01Conservatorio http://c.es", "  Lugar dos"});
    dir.escribir("rumbora18_19/cas/musica", fichero);
    dir.escribir("rumbora18_19/cas/danza", fichero);
    // In the music report the lines after the specialties heading lose their first two characters;
    // the dance report keeps them as written.
    const struct {
        void (TForm1::*abrir)();
        QStringList lineas;
    } casos[] = {
        {&TForm1::BotMusicaClick,
         {"T530", "", QString::fromUtf8("-M\xC3\xBAsica"), "Texto general", "-Especialidades",
          "Conservatorio http://c.es", "Lugar dos"}},
        {&TForm1::BotDanzaClick,
         {"T531", "", QString::fromUtf8("-M\xC3\xBAsica"), "Texto general", "-Especialidades",
          "01Conservatorio http://c.es", "  Lugar dos"}},
    };
    for (const auto &c : casos) {
        (f.get()->*c.abrir)();
        Impresora::PrepararPrueba(false);
        // A stray item in the list shows that the click replaces the list's contents with the
        // report lines.
        f->ListSel->addItem(QStringLiteral("antes"));
        f->BotImprimirNClick();
        EXPECT_FALSE(ModoImpresion);
        // Last index 6 means seven lines: title, blank line and five lines from the file.
        EXPECT_EQ(NumImpLineas, 6);
        EXPECT_EQ(Informe(6), c.lineas);
        EXPECT_EQ(Filas(f->ListSel), c.lineas);
        EXPECT_EQ(Negritas(), (QList<int>{2, 4}));
        Impresora::PrepararPrueba(true, Pdf());
        f->BotImprimirNClick();
        EXPECT_TRUE(TextoPdf(Pdf()).contains("Texto general"));
    }
}

TEST_F(Informes, InformeDeArtesPlasticasConTodosLosCentros)
{
    QList<QByteArray> l = {"-Artes pl\xE1sticas", "general", "f1"};
    for (int k = 0; k <= 17; ++k)
        l << "  Especialidad " + QByteArray::number(k);
    // Centre line: two-digit community code, name and phone in fixed columns, a space, then
    // two-digit specialty numbers; "0105" names specialties 1 and 5.
    l << Col("01Escuela Uno", 24) + Col("950111222", 9) + " " + "0105";
    l << "Calle Uno 1";
    // "16  16" holds specialty 16, a blank pair and 16 again; the report shows 16 twice and
    // nothing for the blank pair.
    l << Col("01Escuela Dos", 24) + Col("950333444", 9) + " " + "16  16";
    l << "Calle Dos 2";
    // A line whose code is not digits is no centre and does not appear.
    l << Col("xxNo es centro", 24);
    // "03x5" gives specialty 3 only; the pair "x5" prints nothing.
    l << Col("03Escuela Tres", 24) + Col("985000000", 9) + " " + "03x5";
    l << "Calle Tres 3";
    // This last centre, in community 5 with no address line after it, does not appear in the
    // expected report.
    l << Col("05Escuela Ultima", 24) + Col("900000000", 9) + " " + "01";
    QByteArray b;
    for (const QByteArray &x : l)
        b += x + "\r\n";
    dir.escribir("rumbora18_19/cas/artesplas", b);
    f->BotArtesPlasClick();
    // The panel title is set here so the last check can see the click clear it.
    f->PanelSelTit->setText(QStringLiteral("Comunidad 3"));
    Impresora::PrepararPrueba(false);
    f->BotImprimirNClick();
    // Specialty numbers index the specialty lines from 0, so code 01 prints "Especialidad 1", the
    // second of them; addresses are indented five spaces under their centre.
    const QStringList esperado = {"T529",
                                  "",
                                  QString::fromUtf8("-Artes pl\xC3\xA1sticas"),
                                  "general",
                                  "- Comunidad 1",
                                  "  Escuela Uno  -  Tel. 950111222",
                                  "Especialidad 1",
                                  "Especialidad 5",
                                  "     Calle Uno 1",
                                  "  Escuela Dos  -  Tel. 950333444",
                                  "Especialidad 16",
                                  "Especialidad 16",
                                  "     Calle Dos 2",
                                  "- Comunidad 3",
                                  "  Escuela Tres  -  Tel. 985000000",
                                  "Especialidad 3",
                                  "     Calle Tres 3"};
    EXPECT_EQ(SinBlancos(Informe(NumImpLineas)), esperado);
    EXPECT_EQ(SinBlancos(Filas(f->ListSel)), esperado);
    // Bold: the section heading and the two community headings.
    EXPECT_EQ(Negritas(), (QList<int>{2, 4, 13}));
    EXPECT_TRUE(f->PanelSelTit->text().isEmpty());
}

TEST_F(Informes, InformeDeArteDramatico)
{
    QList<QByteArray> l = {"-Arte dram\xE1tico", "general", "f1", "especialidades", "f2", "cabecera sin uso",
                           " (centro)", " Interpretaci\xF3n", " Direcci\xF3n", " Escenograf\xED" "a", " Esp4", " Esp5",
                           " Esp6", " Esp7"};
    // Centre line: name in 25 columns starting with "-", phone in 9, six spaces, then one digit
    // per specialty counted from the " (centro)" line as 0; in "12a4" the digits 1 and 2 print
    // Interpretación and Dirección, and nothing after the letter prints.
    l << Col("-ESAD Uno", 25) + Col("912345678", 9) + "      " + "12a4";
    l << "http://esad.example";
    // Of the two lines after the first centre, the first reaches the report and "otra cosa" does
    // not; a blank line comes before the next centre.
    l << "otra cosa";
    l << Col("-ESAD Dos", 25) + Col("934444444", 9) + "      " + "3";
    QByteArray b;
    for (const QByteArray &x : l)
        b += x + "\r\n";
    dir.escribir("rumbora18_19/cas/dramatico", b);
    f->BotDramaticoClick();
    Impresora::PrepararPrueba(false);
    f->BotImprimirNClick();
    // The centre line is the name followed by the " (centro)" heading text, and its specialties
    // are indented three spaces.
    const QStringList esperado = {"T532",
                                  "",
                                  QString::fromUtf8("-Arte dram\xC3\xA1tico"),
                                  "general",
                                  "especialidades",
                                  "-ESAD Uno                (centro)",
                                  QString::fromUtf8("   Interpretaci\xC3\xB3n"),
                                  QString::fromUtf8("   Direcci\xC3\xB3n"),
                                  "Tel. 912345678",
                                  "http://esad.example",
                                  "",
                                  "-ESAD Dos                (centro)",
                                  QString::fromUtf8("   Escenograf\xC3\xAD" "a"),
                                  "Tel. 934444444"};
    EXPECT_EQ(SinBlancos(Informe(NumImpLineas)), esperado);
    // Bold: the section heading and the two centre lines.
    EXPECT_EQ(Negritas(), (QList<int>{2, 5, 11}));
    Impresora::PrepararPrueba(true, Pdf());
    f->BotImprimirNClick();
    EXPECT_TRUE(TextoPdf(Pdf()).contains("http://esad.example"));
}
