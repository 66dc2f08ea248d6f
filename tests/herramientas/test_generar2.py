"""Tests of the second data generator: its refusals on small faulty sources, the comparison mode, the PDF writer,
and the shipped files of the data folder read back as the program reads them.

Run: python3 -m unittest discover -s tests/herramientas
"""

import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
HERRAMIENTA = os.path.join(RAIZ, 'herramientas', 'datos')
DATOS = os.path.join(RAIZ, 'rumbora18_19')
FUENTES2 = os.path.join(HERRAMIENTA, 'fuentes2')
sys.path.insert(0, HERRAMIENTA)

import anchos_lectura  # noqa: E402
import comun2  # noqa: E402
import generar2  # noqa: E402
import pdf  # noqa: E402

IDIOMAS = ('cas', 'catVal', 'galego', 'euskera')


def lineas(ruta):
    with open(os.path.join(DATOS, ruta), 'rb') as f:
        datos = f.read()
    return datos.decode('latin-1').split('\r\n')[:-1]


def cargar_lista(ruta, ancho=60, capacidad=60):
    """The program's list reader: each line converted to UTF-8, padded and cut to width characters, then to the
    entry's capacity in bytes."""
    res = []
    for l in lineas(ruta):
        t = (l + ' ' * (ancho - 1))[:ancho]
        res.append(t.encode('utf-8')[:capacidad].decode('utf-8', 'ignore'))
    return res


class FuentesModificadas:
    """A copy of the second part's sources with one edit, built against the shipped first-part files."""

    def __init__(self, cambios):
        self.dir = tempfile.mkdtemp()
        self.fuentes = os.path.join(self.dir, 'fuentes2')
        shutil.copytree(FUENTES2, self.fuentes)
        for fichero, cambio in cambios:
            ruta = os.path.join(self.fuentes, fichero)
            with open(ruta, encoding='utf-8') as f:
                texto = f.read()
            nuevo = cambio(texto)
            assert nuevo != texto, 'the edit of %s changed nothing' % fichero
            with open(ruta, 'w', encoding='utf-8') as f:
                f.write(nuevo)

    def construir(self):
        try:
            return generar2.construir(self.fuentes, DATOS)
        finally:
            shutil.rmtree(self.dir)


def reemplazar(viejo, nuevo):
    return lambda t: t.replace(viejo, nuevo, 1)


def cambiar_fila(prefijo, columna, valor):
    """Set one tab-separated column of the first row that starts with prefijo."""
    def cambio(texto):
        out = []
        hecho = False
        for l in texto.split('\n'):
            if not hecho and l.startswith(prefijo):
                c = l.split('\t')
                c[columna] = valor
                l = '\t'.join(c)
                hecho = True
            out.append(l)
        return '\n'.join(out)
    return cambio


def quitar_fila(prefijo):
    return lambda t: '\n'.join(l for l in t.split('\n') if not l.startswith(prefijo))


class AnchosDeLectura(unittest.TestCase):
    """A line longer than the width its reader keeps is reported, in a language folder or the root."""

    def test_casos(self):
        casos = [
            ('question of 50 characters', 'galego/cuestion', b'34' + b'x' * 48, []),
            ('question of 51 characters', 'catVal/cuestion', b'34' + b'x' * 49, [('catVal/cuestion', 2, 51, 50)]),
            ('Latin-1 accents count one', 'euskera/cuestion', b'34' + b'\xe0' * 48, []),
            ('place line in the root', 'lu3', b'x' * 61, [('lu3', 2, 61, 60)]),
            ('file read whole', 'cas/profesio', b'x' * 200, []),
        ]
        for nombre, ruta, linea, esperado in casos:
            with self.subTest(nombre):
                datos = b'corta\r\n' + linea + b'\r\n'
                self.assertEqual(anchos_lectura.lineas_largas({ruta: datos}), esperado)

    def test_carpeta_enviada(self):
        salida = {}
        for base, _, nombres in os.walk(DATOS):
            for n in nombres:
                ruta = os.path.relpath(os.path.join(base, n), DATOS).replace(os.sep, '/')
                if n in anchos_lectura.ANCHOS:
                    with open(os.path.join(base, n), 'rb') as f:
                        salida[ruta] = f.read()
        self.assertGreater(len(salida), 30)
        self.assertEqual(anchos_lectura.lineas_largas(salida), [])


class RechazosDelGenerador(unittest.TestCase):
    """Each faulty source is refused with a message that names the fault."""

    CASOS = [
        ('curly quote in a title', 'gm_titulos.tsv',
         reemplazar('Gestión Administrativa\t', 'Gestión \u201cAdministrativa\u201d\t'), 'not Latin-1'),
        ('euro sign in a description', 'certificados.tsv',
         reemplazar('Hacer copias, impresiones', 'Hacer copias a 1 \u20ac, impresiones'), 'not Latin-1'),
        ('title over 60 bytes', 'gm_titulos.tsv',
         reemplazar('\tMecanizado\t', '\tMecanizado por arranque de viruta y por control numérico industrial\t'),
         'at most 60'),
        ('activity with statement 10 second', 'cuesgm_actividades.tsv',
         cambiar_fila('tornear\t', 2, '10'), 'second statement'),
        ('activity named by no title', 'cuesgm_actividades.tsv',
         lambda t: t + 'huerfana\t3\t0\tArchivar\tArxivar\tArquivar\tArtxibatzea\n', 'named by no grado medio'),
        ('plain title without activity', 'gm_titulos.tsv', cambiar_fila('gm_mecanizado\t', 6, ''),
         'names no activity'),
        ('title without professions', 'gm_profesiones.tsv', quitar_fila('Mecanizado\t'), 'has no profession'),
        ('unknown profession', 'gm_profesiones.tsv', reemplazar('\tsoldador', '\tsoldador_naval'),
         'not a profession'),
        ('title taught nowhere', [
            ('gm_titulos.tsv', lambda t: t + 'gm_judo\t!\tTécnico Deportivo en Judo\tTècnic Esportiu en Judo\t'
                                          'Técnico Deportivo en Judo\tJudoko Kirol Teknikaria\tmonitor\n'),
            ('gm_contenido.tsv', lambda t: t + 'Técnico Deportivo en Judo\tcas\tEntrenador\tBloque común\n'),
            ('gm_profesiones.tsv', lambda t: t + 'Técnico Deportivo en Judo\tentrenador\n')], 'taught at no centre'),
        ('description without a blank after column 30', 'certificados.tsv',
         reemplazar('Hacer copias, impresiones digitales y encuadernaciones sencillas.',
                    'Hacer copias, impresiones digitales-y-encuadernaciones-sencillas.'), 'blank after'),
        ('certificate name too long', 'certificados.tsv',
         reemplazar('\tReprografía\t\t', '\tReprografía, copistería, impresión digital y acabados de documentos\t\t'),
         'short form'),
        ('family key in no group', 'cert_grupos.tsv', reemplazar('\t3J\t', '\t3\t'), 'exactly one group'),
        ('legend code twice', 'cert_leyenda.tsv', reemplazar('\nS\t', '\nM\t'), 'distinct'),
        ('legend text longer than shown', 'cert_leyenda.tsv',
         reemplazar('Graduado en ESO\t', 'Graduado en Educación Secundaria\t'), 'characters shown'),
        ('legend text longer than printed', 'cert_leyenda.tsv',
         reemplazar('Graduado en ESO\t', 'Graduado en ESO o FP Básica\t'), 'characters shown and printed'),
        ('básica title in a family of no sector', 'fpb_titulos.tsv',
         cambiar_fila('fpb_instalaciones_electrotecnicas\t', 1, '9'), 'no básica sector'),
        ('arts centre with six codes', 'artes_centros.tsv',
         reemplazar('00 01 08 13 15', '00 01 08 13 15 16'), '1..5 specialty codes'),
        ('arts address beginning with a digit', 'artes_centros.tsv',
         reemplazar('Pza. Cristo de Burgos, Sevilla', '41003 Sevilla'), 'begin with a letter'),
        ('music line cut at 60 bytes', 'musica_centros.tsv',
         reemplazar('CSM de Canarias', 'Conservatorio Superior de Música de Canarias'), 'cut at 60 bytes'),
        ('drama centre with code 8', 'dramatico_centros.tsv', reemplazar('\t1257\t', '\t1258\t'), 'codes 1..7'),
        ('statistics value over 23', 'fami_estad.tsv', cambiar_fila('2\t', 1, '24.0'), 'outside'),
        ('statistics column not summing to 100', 'fami_estad.tsv', cambiar_fila('3\t', 2, '9.3'), 'sums to'),
        ('long phrase with three codes', 'frases_largas.tsv', cambiar_fila('4\t', 1, 'DEPO SANI EDUC'),
         'one or two activity codes'),
        ('long phrase beside the icon of another theme', 'frases_largas.tsv', cambiar_fila('2\t', 1, 'TURI LENG'),
         'icon of the musical notes'),
        ('certificate group without the family of its icon', 'cert_grupos.tsv',
         lambda t: reemplazar('\t26\t', '\t236\t')(reemplazar('\t3J\t', '\tJ\t')(t)), 'icon of family 3'),
        ('short phrase named by nobody', 'frases_cortas.tsv', cambiar_fila('quim3\t', 7, ''), 'no profession names'),
        ('short phrase naming a profession of other activities', 'frases_cortas.tsv',
         cambiar_fila('musi1\t', 7, 'musico cocinero'), 'profession cocinero (ALIM TURI) shares no activity'),
        ('unknown activity code in a short phrase', 'frases_cortas.tsv', cambiar_fila('quim3\t', 1, 'QUIX'),
         'not an activity code'),
        ('too many candidate short phrases', 'frases_largas.tsv',
         lambda t: cambiar_fila('1\t', 1, 'SANI LENG')(cambiar_fila('2\t', 1, 'EDUC ELEC')(
             cambiar_fila('3\t', 1, 'INGE ADMI')(t))), 'candidate short phrases'),
        ('chart figure missing from a statistics document', 'documentos/Tasa_Rendimiento.txt',
         reemplazar('| 83,4 |', '| 83,5 |'), 'chart figure 83,4'),
        ('public university not classified', 'universidades_publicas.tsv', quitar_fila('uca\t'),
         'classify exactly'),
        ('arts telephone that is a prefix and zeros', 'artes_centros.tsv',
         cambiar_fila('1\tE. Arte de Sevilla', 2, '954000000'), 'prefix followed by zeros'),
        ('drama school telephone that is a prefix and zeros', 'dramatico_centros.tsv',
         cambiar_fila('RESAD Madrid', 1, '910000000'), 'prefix followed by zeros'),
        ('arts telephone of eight digits', 'artes_centros.tsv',
         cambiar_fila('1\tE. Arte de Sevilla', 2, '95412345'), 'nine digits or empty'),
        ('básica block with too many modules', 'fpb_contenido.tsv',
         reemplazar('Preparación de pedidos y venta de productos\n',
                    'Preparación de pedidos y venta de productos' + ' | Otro módulo' * 12 + '\n'), 'at most 20'),
    ]

    def test_rechazos(self):
        for nombre, fichero, *resto in self.CASOS:
            cambios = fichero if isinstance(fichero, list) else [(fichero, resto[0])]
            mensaje = resto[-1]
            with self.subTest(nombre):
                with self.assertRaises(comun2.ErrorFuente) as cm:
                    FuentesModificadas(cambios).construir()
                self.assertIn(mensaje, str(cm.exception))

    def test_fuentes_actuales_aceptadas(self):
        salida = generar2.construir(FUENTES2, DATOS)
        self.assertIn('cas/fp2', salida)


class CopiasDeIdioma(unittest.TestCase):
    """The language copies of a file must agree in line count, markers and code columns."""

    def salida(self, nombre, otra):
        base = {i: ['-Familia', 'Título', '-|Artes', 'Otro'] for i in IDIOMAS}
        base['galego'] = otra
        return {i + '/' + nombre: ''.join(l + '\r\n' for l in ls).encode('latin-1') for i, ls in base.items()}

    def test_casos(self):
        casos = [
            ('same shape, other words', 'fp2', ['-Familia galega', 'Título galego', '-|Artes', 'Outro'], None),
            ('one line less', 'fp2', ['-Familia', 'Título', '-|Artes'], 'line count'),
            ('header moved', 'fp2', ['-Familia', '-Título', '-|Artes', 'Otro'], 'markers or codes'),
            ('marker lost', 'fp2', ['-Familia', 'Título', '-Artes', 'Otro'], 'markers or codes'),
            ('other family key', 'certifica', ['-Familia', 'Título', '-|Artes', 'Xotro'], 'markers or codes'),
        ]
        for nombre, fichero, otra, error in casos:
            with self.subTest(nombre):
                salida = self.salida(fichero, otra)
                if error is None:
                    comun2.comprobar_copias(salida)
                else:
                    with self.assertRaises(comun2.ErrorFuente) as cm:
                        comun2.comprobar_copias(salida)
                    self.assertIn(error, str(cm.exception))


class Comprobacion(unittest.TestCase):
    """--comprobar compares the built files with a data folder."""

    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.datos = os.path.join(self.dir, 'datos')
        shutil.copytree(DATOS, self.datos)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def comprobar(self):
        return generar2.principal(['--comprobar', '--salida', self.datos])

    def test_casos(self):
        casos = [
            ('unchanged folder', lambda: None, 0),
            ('one byte changed', lambda: self.cambiar('galego/cuesgm'), 1),
            ('file missing', lambda: os.remove(os.path.join(self.datos, 'datfpmphp')), 1),
            ('extra university document', lambda: open(os.path.join(self.datos, 'pdf', 'Otra.pdf'), 'wb').close(), 1),
        ]
        for nombre, accion, esperado in casos:
            with self.subTest(nombre):
                shutil.rmtree(self.datos)
                shutil.copytree(DATOS, self.datos)
                accion()
                self.assertEqual(self.comprobar(), esperado)

    def test_misma_salida_con_otro_orden_de_conjuntos(self):
        # The committed files must not depend on Python's hash order (sets, dicts of strings).
        for semilla in ('1', '12345'):
            with self.subTest(semilla=semilla):
                r = subprocess.run([sys.executable, os.path.join(HERRAMIENTA, 'generar2.py'), '--comprobar'],
                                   env=dict(os.environ, PYTHONHASHSEED=semilla), capture_output=True, text=True)
                self.assertEqual(r.returncode, 0, r.stderr)

    def cambiar(self, ruta):
        p = os.path.join(self.datos, ruta)
        with open(p, 'rb') as f:
            datos = bytearray(f.read())
        datos[5] ^= 1
        with open(p, 'wb') as f:
            f.write(datos)


@unittest.skipUnless(shutil.which('pdftotext') and shutil.which('pdfinfo'), 'poppler-utils not installed')
class EscritorPdf(unittest.TestCase):
    def leer(self, doc):
        with tempfile.NamedTemporaryFile(suffix='.pdf', delete=False) as f:
            f.write(doc.bytes())
        try:
            texto = subprocess.run(['pdftotext', '-layout', f.name, '-'], capture_output=True, text=True,
                                   check=True).stdout
            info = subprocess.run(['pdfinfo', f.name], capture_output=True, text=True, check=True).stdout
        finally:
            os.unlink(f.name)
        return texto, info

    def test_textos_y_paginas(self):
        casos = [
            ('accents and brackets', ['Cañón (área) \\ único: ÁÉÍÓÚ ü ç'], 1),
            ('many lines make pages', ['línea %d' % i for i in range(150)], 2),
        ]
        for nombre, parrafos, paginas in casos:
            with self.subTest(nombre):
                d = pdf.Documento('Título ñ')
                for p in parrafos:
                    d.parrafo(p)
                texto, info = self.leer(d)
                for p in parrafos:
                    self.assertIn(p, texto)
                self.assertIn('Title:           Título ñ', info)
                n = int(re.search(r'Pages:\s+(\d+)', info).group(1))
                self.assertGreaterEqual(n, paginas)
                if paginas == 1:
                    self.assertEqual(n, 1)

    def test_celdas_enteras(self):
        # a cell longer than its column goes on over the row's next lines, every word whole
        d = pdf.Documento('Tabla')
        materias = 'Economía de la Empresa, Matemáticas Aplicadas a las Ciencias Sociales II, Historia de la Filosofía'
        d.tabla([('Ponderación', 'Materias'), ('0,2', materias)], anchos=[12, 40])
        texto, _ = self.leer(d)
        filas = texto.split('-' * 54)[1]
        self.assertEqual(' '.join(filas.replace('0,2', '').split()), materias)
        self.assertGreater(len(filas.strip().splitlines()), 2)
        casos = [('a word longer than its column', [('a', 'Otorrinolaringología')], [3, 12], 'does not fit'),
                 ('a row wider than the page', [('a' * 60, 'b' * 60)], None, 'wider than the page')]
        for nombre, filas, anchos, mensaje in casos:
            with self.subTest(nombre):
                with self.assertRaisesRegex(ValueError, mensaje):
                    pdf.Documento('x').tabla(filas, anchos=anchos)


class FicherosDistribuidos(unittest.TestCase):
    """The shipped files read as the program reads them, in the four languages."""

    def test_copias_con_las_mismas_lineas(self):
        for nombre in ('fp2', 'asignagm', 'fpba', 'asignaba', 'certifica', 'certificah', 'cuesgm', 'fracortas',
                       'fralargas', 'artesplas', 'musica', 'danza', 'dramatico'):
            with self.subTest(nombre):
                cuentas = {i: len(lineas(i + '/' + nombre)) for i in IDIOMAS}
                self.assertEqual(len(set(cuentas.values())), 1, cuentas)

    def test_listas_fp(self):
        casos = [('fp2', 'asignagm', 'datfpmphp', 'datluggmphp', True),
                 ('fpba', 'asignaba', None, 'datlugbasphp', False)]
        lu = [len(lineas('lu%d' % b)) for b in (1, 2, 3, 4)]
        for lista, bloques, datos, lugares, con_marcas in casos:
            for idi in IDIOMAS:
                with self.subTest(lista=lista, idioma=idi):
                    titulos = cargar_lista(idi + '/' + lista)
                    self.assertLessEqual(len(titulos), 192)
                    cabeceras = [n for n, t in enumerate(titulos, 1) if t.startswith('-')]
                    self.assertEqual(len(cabeceras), 28 if con_marcas else 26)
                    self.assertEqual(len(lineas(idi + '/' + bloques)), 26 * len(titulos))
                    self.assertFalse(any(not t.strip() for t in titulos))
                    if con_marcas:
                        barra = next(n for n, t in enumerate(titulos, 1) if t[1] == '|')
                        exclam = next(n for n, t in enumerate(titulos, 1) if t[1] == '!')
                        self.assertEqual([barra, exclam], cabeceras[26:])
                    if datos:
                        filas = [l.split(';') for l in lineas(datos)]
                        self.assertEqual(len(filas), len(titulos))
                        for n in cabeceras:
                            self.assertEqual(filas[n - 1], ['0'] * 7)
            filas = lineas(lugares)
            with self.subTest(lugares=lugares):
                self.assertEqual(len(filas), sum(lu))
                titulos = cargar_lista('cas/' + lista)
                for fila in filas:
                    v = [int(x) for x in fila.split(';')]
                    self.assertEqual(v[0], len(v) - 1)
                    self.assertLessEqual(v[0], 25)
                    for c in v[1:]:
                        self.assertFalse(titulos[c - 1].startswith('-'), 'code %d is a header' % c)

    def test_cuestionario_gm(self):
        for idi in IDIOMAS:
            with self.subTest(idi):
                l = cargar_lista(idi + '/cuesgm', 75, 75)
                actividades = l[11:]
                self.assertLessEqual(len(actividades), 100)
                for a in actividades:
                    self.assertTrue(a[:2].isdigit(), a)
                usadas = set()
                for fila in lineas('datfpmphp'):
                    usadas.update(int(x) for x in fila.split(';')[4:7] if x != '0')
                self.assertEqual(usadas, set(range(1, len(actividades) + 1)))

    def test_certificados(self):
        for idi in IDIOMAS:
            with self.subTest(idi):
                cert = cargar_lista(idi + '/certifica')
                det = [l[:90] for l in lineas(idi + '/certificah')]
                self.assertEqual(len(cert), len(det))
                self.assertLessEqual(len(cert), 250)
                claves = ''.join(c[:8].strip() for c in cert[:9])
                self.assertEqual(sorted(claves), sorted('123456789ABCDEFGHIJKLMNOPQ'))
                leyenda = {d[0] for d in det[:9]}
                for c, d in zip(cert[9:], det[9:]):
                    if c[1] != '-':
                        self.assertTrue(set(d[:3].strip()) <= leyenda, d)
                        self.assertTrue(d[3:6].strip().isdigit(), d)
                        e = d[7:]
                        self.assertTrue(len(e) <= 30 or ' ' in e[30:], e)

    def test_frases(self):
        codigos = {l[:4] for l in lineas('cas/activida')}
        for idi in IDIOMAS:
            with self.subTest(idi):
                cortas = [l + ' ' * 22 for l in lineas(idi + '/fracortas')]
                self.assertLessEqual(len(cortas), 120)
                for c in cortas:
                    self.assertIn(c[0:4], codigos)
                    self.assertTrue(c[5:9] == '    ' or c[5:9] in codigos)
                largas = [l + ' ' * 22 for l in lineas(idi + '/fralargas')]
                self.assertEqual(len(largas), 15)
                for l in largas:
                    self.assertLessEqual(len(l[:115].encode('utf-8')), 135)
                    cods = [l[115 + 5 * k:119 + 5 * k] for k in range(4)]
                    self.assertTrue(all(c in codigos or c == '    ' for c in cods), cods)
        # The questionnaire's candidate phrases for every choice of one to three long phrases.
        profes = [(l[:4], l[5:9], int(l[50:53].strip() or 0), int(l[53:56].strip() or 0))
                  for l in (x + ' ' * 22 for x in lineas('cas/profesio'))]
        nombradas = {f for p in profes for f in p[2:] if f}
        self.assertEqual(nombradas, set(range(1, len(lineas('cas/fracortas')) + 1)))
        largas = [[l[115 + 5 * k:119 + 5 * k] for k in range(4)] for l in
                  (x + ' ' * 22 for x in lineas('cas/fralargas'))]
        for r in (1, 2, 3):
            for elegidas in itertools.combinations(range(15), r):
                cods = {c for j in elegidas for c in largas[j] if c.strip()}
                cand = set()
                for c1, c2, f1, f2 in profes:
                    if c1 in cods or c2 in cods:
                        cand.update(f for f in (f1, f2) if f)
                self.assertTrue(1 <= len(cand) <= 44, (elegidas, len(cand)))

    def test_artes(self):
        for idi in IDIOMAS:
            with self.subTest(idi):
                l = cargar_lista(idi + '/artesplas', 90, 60)
                f1 = [n for n, x in enumerate(l) if x.startswith('f1')]
                self.assertEqual(len(f1), 1)
                pares = l[f1[0] + 18:]
                self.assertEqual(len(pares) % 2, 0)
                for centro, direccion in zip(pares[::2], pares[1::2]):
                    self.assertTrue(1 <= int(centro[:2]) <= 19)
                    cods = [centro[34 + 2 * k:36 + 2 * k] for k in range(5)]
                    cods = [c for c in cods if c.strip()]
                    self.assertTrue(cods and all(0 <= int(c) <= 16 for c in cods), centro)
                    self.assertFalse(direccion[0].isdigit())
                    self.assertFalse(any(ch.isdigit() for ch in direccion[34:44]), direccion)
                for arte in ('musica', 'danza', 'dramatico'):
                    m = cargar_lista(idi + '/' + arte, 90, 60)
                    self.assertEqual(sum(x.startswith('f1') for x in m), 1)
                    self.assertEqual(sum(x.startswith('f2') for x in m), 1)
                m = cargar_lista(idi + '/musica', 90, 60)
                f2 = next(n for n, x in enumerate(m) if x.startswith('f2'))
                for x in m[f2 + 1:]:
                    self.assertTrue(x[:2].isdigit() and x.find('http') >= 3 and x.rstrip().endswith(('.es', '.com',
                                    '.cat', '.eu', '.eus')), x)

    def test_estadisticas(self):
        filas = [l.strip() for l in lineas('fami_estad.txt')]
        self.assertEqual(len(filas), 26)
        sumas = [0.0, 0.0]
        for f in filas:
            a, b = float(f[:5]), float(f[5:10])
            for k, v in enumerate((a, b)):
                self.assertTrue(0.0 <= v <= 23.0)
                sumas[k] += v
        for s in sumas:
            self.assertAlmostEqual(s, 100.0, delta=0.5)
        self.assertEqual(lineas('actualiza'), ['0'])

    @unittest.skipUnless(shutil.which('pdftotext') and shutil.which('pdfinfo'), 'poppler-utils not installed')
    def test_documentos(self):
        casos = [('Precios_Grado_Master', 'Precios públicos', ('17,55',)),
                 ('NotaMedia', 'Nota media', ()),
                 ('Movilidad_2015', 'Movilidad', ()),
                 ('Tasa_Rendimiento', 'Tasa de rendimiento', ('79,3', '67,2', '76,5', '83,4', '72,2', '77,2',
                                                              '76,0', '85,8')),
                 ('Becas', 'Becas', ('1.600',)),
                 ('insercionLaboral', 'Inserción laboral', ('63,8', '67,2', '48,8', '71,4', '63,7', '64,4',
                                                            '46,3', '34,3', '25,9', '19,4', '26,8')),
                 ('DeportesCentros', 'Centros de estudios deportivos', ())]
        for nombre, titulo, cifras in casos:
            with self.subTest(nombre):
                ruta = os.path.join(DATOS, 'pdf', 'est', nombre + '.pdf')
                info = subprocess.run(['pdfinfo', ruta], capture_output=True, text=True, check=True).stdout
                self.assertRegex(info, r'Pages:\s+[1-9]')
                texto = subprocess.run(['pdftotext', ruta, '-'], capture_output=True, text=True, check=True).stdout
                self.assertIn(titulo, texto)
                for c in cifras:
                    self.assertIn(c, texto)
        universidades = sorted(os.listdir(os.path.join(DATOS, 'pdf')))
        self.assertIn('Universidad de Cádiz.pdf', universidades)
        texto = subprocess.run(['pdftotext', os.path.join(DATOS, 'pdf', 'Universidad de Cádiz.pdf'), '-'],
                               capture_output=True, text=True, check=True).stdout
        for t in ('Universidad de Cádiz', 'Ponderaciones 2018/19', '0,2', 'la que cuenta'):
            self.assertIn(t, texto)


if __name__ == '__main__':
    unittest.main()
