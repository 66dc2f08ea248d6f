#!/usr/bin/env python3
"""Checks of the shipped data folder and of its generator.

1. The committed files of rumbora18_19/ are read back as the programme reads them (Latin-1 lines, fixed columns,
   ";" tables) and every cross-file rule is checked on them, independently of the generator's own code.
2. The generator refuses broken sources: each case changes one source table in a temporary copy and expects the
   named check to fail.

Run: python3 tests/herramientas/test_datos.py
"""

import importlib.util
import os
import shutil
import sys
import tempfile
import unittest

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
DATOS = os.path.join(RAIZ, 'rumbora18_19')
GENERADOR = os.path.join(RAIZ, 'herramientas', 'datos', 'generar.py')
CARPETAS = ('cas', 'catVal', 'galego', 'euskera')
COD_PROVINCIA = (
    '37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 17 1A 1D 1E 1F 1G 1H '
    '45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C 33 2I 42 43 41 44 22 25 23 2G 31 32').split()


def lineas(nombre, carpeta=''):
    with open(os.path.join(DATOS, carpeta, nombre), 'rb') as f:
        datos = f.read()
    texto = datos.decode('latin-1')
    partes = texto.split('\r\n')
    if partes and partes[-1] == '':
        partes.pop()
    return partes


def enteros(linea):
    return [int(c) for c in linea.split(';')]


def contada(linea):
    v = enteros(linea)
    assert v[0] == len(v) - 1, 'count %d, %d values in %r' % (v[0], len(v) - 1, linea)
    return v[1:]


def cargar_generador():
    spec = importlib.util.spec_from_file_location('generar_datos', GENERADOR)
    modulo = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modulo)
    return modulo


class FicherosEntregados(unittest.TestCase):
    """The committed data files, read the way the programme reads them."""

    def test_lineas_latin1_crlf_en_todas_las_copias(self):
        for carpeta in CARPETAS:
            for nombre in os.listdir(os.path.join(DATOS, 'cas')):
                with self.subTest(carpeta=carpeta, fichero=nombre):
                    with open(os.path.join(DATOS, carpeta, nombre), 'rb') as f:
                        datos = f.read()
                    self.assertTrue(datos.endswith(b'\r\n'))
                    self.assertNotIn(b'\n', datos.replace(b'\r\n', b''))
                    self.assertEqual(len(lineas(nombre, carpeta)), len(lineas(nombre, 'cas')),
                                     'line layout differs from cas/')

    def test_grados_y_sus_tablas(self):
        n = len(lineas('carreran', 'cas'))
        self.assertGreaterEqual(n, 180)
        self.assertLessEqual(n, 350)
        grados = [enteros(l) for l in lineas('datgradosphp')]
        self.assertEqual(len(grados), n)
        grupos = len(lineas('carreranb', 'cas'))
        profesiones = len(lineas('profesio', 'cas'))
        materias = len(lineas('materiasp', 'cas'))
        codigos = [g[9] for g in grados]
        self.assertEqual(len(set(codigos)), n)
        for d, g in enumerate(grados, 1):
            with self.subTest(grado=d):
                self.assertEqual(len(g), 14)
                self.assertIn(g[0], range(1, 6))
                self.assertIn(g[1], range(0, grupos + 1))
                self.assertTrue(all(1 <= i <= 12 for i in g[2:4]))
                self.assertTrue(all(0 <= p <= profesiones for p in g[4:8]))
                self.assertIn(g[8], range(1, 27))
                self.assertIn(g[9], range(1, 1000))
                for s in g[10:14]:
                    self.assertTrue(s == 50 or 0 <= s <= min(30, materias))
        carnes = lineas('datcarnphp')
        self.assertEqual(len(carnes), 3 * n)
        universidades = len(lineas('lugar'))
        variantes = lineas('carrenue', 'cas')
        for d in range(n):
            unis, notas, nombres = contada(carnes[d]), contada(carnes[n + d]), contada(carnes[2 * n + d])
            with self.subTest(grado=d + 1):
                self.assertEqual(len(unis), len(notas))
                self.assertEqual(len(unis), len(nombres))
                self.assertTrue(all(1 <= u <= universidades for u in unis))
                self.assertTrue(all(m == 10 or 50 <= m <= 139 for m in notas))
                self.assertTrue(all(0 <= v <= len(variantes) for v in nombres))
        # grados.txt: every code has its block two lines below a key line, and the file ends with a key line
        for carpeta in CARPETAS:
            perfiles = lineas('grados.txt', carpeta)
            self.assertTrue(perfiles[-1].startswith('<<'))
            for codigo in codigos:
                clave = '<<%3d' % codigo
                primera = next(i for i, l in enumerate(perfiles) if clave in l)
                self.assertNotIn('<<', perfiles[primera + 2], 'empty profile for code %d' % codigo)

    def test_grados_en_orden_alfabetico_castellano(self):
        # the Castilian alphabetical tree shows "carreran" in file order
        import unicodedata

        def clave(texto):
            plano = unicodedata.normalize('NFD', texto.replace('ñ', 'n~'))
            return ''.join(c for c in plano if not unicodedata.combining(c)).casefold()
        nombres = lineas('carreran', 'cas')
        claves = [clave(n) for n in nombres]
        self.assertEqual(claves, sorted(claves))

    def test_universidades_y_dobles(self):
        lugar = lineas('lugar')
        dobles = lineas('dobles')
        codigos = {enteros(l)[9] for l in lineas('datgradosphp')}
        grupos = [l for l in dobles if l[:2].strip().isdigit()]
        self.assertEqual(len(grupos), len(lugar), 'one "dobles" group per university')
        for u, (g, l) in enumerate(zip(grupos, lugar), 1):
            with self.subTest(universidad=u):
                self.assertEqual(g[:2], l[:2])
                self.assertEqual(g[2:37].rstrip(), l[2:37].rstrip())
                self.assertIn(int(l[:2]), range(1, 20))
                self.assertFalse(l[37:].startswith(('http', 'www.')))
        for l in dobles:
            if not l[:2].strip().isdigit():
                self.assertIn(int(l[4:7]), codigos)
                self.assertIn(int(l[7:10]), codigos)

    def test_comunidades_y_provincias(self):
        comunida = lineas('comunida')
        primeras = [int(l[:2]) for l in comunida[:19]]
        self.assertEqual(primeras, sorted(primeras))
        provincias = comunida[19:]
        for c in range(1, 20):
            propias = [p for p in provincias if int(p[:2]) == c]
            siguiente = primeras[c] if c < 19 else 65
            with self.subTest(comunidad=c):
                self.assertIn(len(propias), (0, siguiente - primeras[c - 1]) if siguiente - primeras[c - 1] == 1
                              else (siguiente - primeras[c - 1],))
                grupos = {COD_PROVINCIA[i - 1][0] for i in range(primeras[c - 1], siguiente)}
                self.assertEqual(len(grupos), 1, 'provinces of one community in one place group')
        self.assertEqual(len(lineas('comuint')), 19)

    def test_lugares_y_titulos_de_grado_superior(self):
        fp = lineas('fp', 'cas')
        cabeceras = {i for i, l in enumerate(fp, 1) if l.startswith('-')}
        # the 26 families, then the second block: every one of its headers begins "-|" (the window shows
        # them under the arts group from the second character on), the last "-!"
        lista = [l for l in fp if l.startswith('-')]
        self.assertFalse(any(l.startswith('-|') for l in lista[:26]))
        self.assertGreater(len(lista), 27)
        for l in lista[26:-1]:
            self.assertTrue(l.startswith('-|'), l)
        self.assertTrue(fp[max(cabeceras) - 1].startswith('-!'))
        self.assertNotIn('', fp)
        self.assertEqual(len(lineas('datfpsphp')), len(fp))
        self.assertEqual(len(lineas('asignafp', 'cas')), 26 * len(fp))
        lugtit = lineas('datluggsphp')
        inicio = 0
        for g in '1234':
            lu = lineas('lu' + g)
            bloque = lugtit[inicio:inicio + len(lu)]
            inicio += len(lu)
            claves_validas = {c[1] for c in COD_PROVINCIA if c[0] == g}
            for r, (linea, fila) in enumerate(zip(lu, bloque), 1):
                with self.subTest(lista='lu' + g, linea=r):
                    self.assertIn(linea[0], claves_validas)
                    codigos = contada(fila)
                    self.assertLessEqual(len(codigos), 25)
                    for c in codigos:
                        self.assertIn(c, range(1, len(fp) + 1))
                        self.assertNotIn(c, cabeceras, 'a family header in the place table')
                    self.assertFalse(any(ch.isdigit() for ch in linea[45:54]), 'no telephone numbers')
        self.assertEqual(inicio, len(lugtit))

    def test_zonas_de_cataluna_y_madrid(self):
        def codigos(nombre):
            with open(os.path.join(RAIZ, 'herramientas', 'fuentes', nombre), encoding='utf-8') as f:
                return {l.split('\t')[1] for l in f if l.strip() and not l.startswith('#')}
        comarcas, zonas = codigos('comarcas.tsv'), codigos('zonas_madrid.tsv')
        lu4 = lineas('lu4')
        f = next(i for i, l in enumerate(lu4) if l[0] in '5A')
        for l in lu4[f:]:
            self.assertIn(('5' if l[0] == 'A' else l[0]) + l[44], comarcas, l)
        self.assertTrue(all(l[0] not in '5A6789' for l in lu4[:f]))
        lu2 = lineas('lu2')
        i = next(k for k, l in enumerate(lu2) if l[0] in '8H')
        j = next(k for k, l in enumerate(lu2) if l[0] == 'D')
        for l in lu2[i:j]:
            self.assertIn(('8' if l[0] == 'H' else l[0]) + l[44], zonas, l)
        self.assertTrue(all(l[0] not in '8H9ABC' for l in lu2[:i] + lu2[j:]))

    def test_cuestionarios(self):
        preguntas = lineas('cuestion', 'cas')
        filas = lineas('cuestioeso')
        self.assertEqual(len(filas), 20)
        for k, fila in enumerate(filas, 1):
            valores = contada(fila)
            with self.subTest(area=k):
                self.assertLessEqual(len(valores), 50)
                self.assertTrue(all(1 <= q <= len(preguntas) for q in valores))
                if 14 <= k <= 19:
                    self.assertTrue(valores and all(q <= 35 for q in valores))
        for nombre, lista in (('cuestiocua', 'cualidad'), ('cuestioint', 'interes')):
            total = len(lineas(lista, 'cas'))
            for i, fila in enumerate(lineas(nombre), 1):
                with self.subTest(fichero=nombre, itinerario=i):
                    valores = contada(fila)
                    self.assertTrue(valores and all(1 <= v <= total for v in valores))
        self.assertGreaterEqual(len(lineas('cualidad', 'cas')), 80)
        self.assertEqual(len(lineas('itinerar', 'cas')), 59)

    def test_familias_actividades_profesiones(self):
        familias = lineas('familias', 'cas')
        self.assertEqual([l[0] for l in familias[:26]], list('123456789ABCDEFGHIJKLMNOPQ'))
        for l in familias[29:38]:
            self.assertTrue(all(0 <= int(l[k:k + 2]) <= 26 for k in (0, 2, 4)))
        codigos = {l[:4] for l in lineas('activida', 'cas')}
        self.assertLessEqual(len(codigos), 30)
        for p, l in enumerate(lineas('profesio', 'cas'), 1):
            with self.subTest(profesion=p):
                self.assertIn(l[:4], codigos)
                self.assertTrue(l[5:9] == '    ' or l[5:9] in codigos)


class FicherosAlDia(unittest.TestCase):
    def test_los_ficheros_entregados_corresponden_a_sus_fuentes(self):
        # the same comparison as "generar.py --comprobar": every check passes and no committed file is stale
        self.assertEqual(cargar_generador().main(['--comprobar']), 0)


class GeneradorRechaza(unittest.TestCase):
    """Each case breaks one source table and expects the generator's checks to name the fault."""

    CASOS = (
        # (table, text to replace, replacement, words expected in an error)
        ('centros.tab', '| Público | 8A |', '| Público | 9A |', 'zone code'),
        ('centros.tab', 'apd_estilismo apd_animacion', 'deportivas apd_animacion', 'unknown key'),
        ('provincias.tab', '45 | 9 | Barcelona (província)\n', '', 'differ from the programme table'),
        ('profesiones.tab', 'actor | MUSI |', 'actriz | MUSI |', 'must be profession 32'),
        ('materias.tab', 'biologia | opcion | Biología', 'biologia_x | opcion | Biología', 'must be subject 3'),
        # only core modality and core option subjects and another foreign language weight in the voluntary phase:
        # a common subject of the compulsory phase or a specific subject is refused, in a degree and in the
        # programme's fixed branch lists
        ('grados.tab', '| 2 | filosofia economia mates_ccss latin |', '| 2 | hist_espana filosofia lengua |',
         "'hist_espana' does not weight"),
        ('grados.tab', '| 22 | filosofia biologia mates_ccss |', '| 22 | psicologia filosofia |',
         "'psicologia' does not weight"),
        ('materias.tab', 'fisica | opcion |', 'fisica | especifica |', "'fisica' is in the fixed lists"),
        ('materias.tab', 'griego | opcion |', 'griego | troncal |', "fase 'troncal'"),
        # the requirements view writes a subject after "<  " on a 60-byte line
        ('materias.tab', '| Lengua Extranjera II (no la de la fase obligatoria) |',
         '| Lengua Extranjera II distinta de la de la fase obligatoria |', 'has 58 characters (at most 57)'),
        ('oferta_grados.tab', 'uca/5.0', 'uca/14.5', 'outside 5.0..13.9'),
        # offers that cannot exist: a pharmacy degree where there is no faculty, a public theology degree, a
        # degree named after one university elsewhere, a cut-off mark at an online university
        ('oferta_grados.tab', 'farmacia | us/9.4', 'farmacia | uca/9.0 us/9.4', 'uca cannot offer'),
        ('oferta_grados.tab', 'teologia | upsa/-', 'teologia | us/6.0 upsa/-', 'us cannot offer'),
        ('centros.tab', '| IES T. Modernos |', '| IES Tiempos Modernos |', 'a centre name cut after 18 characters'),
        ('oferta_grados.tab', 'bellas_artes | ugr/5.4', 'bellas_artes | upm/5.0 ugr/5.4', 'upm cannot offer'),
        ('oferta_grados.tab', 'biomedicina | us/12.4', 'biomedicina | us/12.4 uc3m/12.0', 'uc3m cannot offer'),
        ('oferta_grados.tab', 'psicologia | ', 'psicologia | unir/5.0 ', 'publishes no cut-off mark'),
        ('grados.tab', '| Bellas Artes | Belles Arts |', '| Bellas Artes y Diseño Gráfico, Ilustración y Comunicación Visual |'
         ' Belles Arts |', 'bytes in UTF-8'),
        ('cuestiones.tab', 'arte | 4 | 4 | Me gusta dibujar', 'h_entorno | 4 | 4 | Me gusta dibujar',
         'one of the 35 of the short test'),
        ('otros.tab', 'musica_prof | I |', 'musica_profesional | I |', 'must be row 5'),
        ('fp_titulos.tab', 'FX | deportivas', 'F | deportivas', 'no closing header'),
        ('dobles.tab', None, 'ual | ade | medicina | 6 a.\n', 'does not offer'),
        ('modulos_traduccion.tab', None, 'Cocina de autor | Cuina | Cociña | Sukaldaritza\n', 'is not a module'),
        # a group row shows a fixed icon: the group must hold that icon's family (the lightning of Electricidad,
        # the sprout of Agraria); the map pin row of básica opens the centres by place
        ('grupos_familias.tab', '43 | 8 | 17 | 0 |', '43 | 17 | 0 | 0 |', 'icon of family 8'),
        ('grupos_familias.tab', '30 | 3 | 19 | 1 |', '30 | 22 | 19 | 1 |', 'icon of family 3'),
        ('grupos_familias.tab', '44 | 25 | 0 | 0 |', '44 | 0 | 0 | 0 |', 'belongs on line 48'),
        ('grupos_familias.tab', '30 | 3 | 19 | 1 |', '30 | 3 | 19 | 0 |', 'sports teachings'),
        ('grados.tab', 'cafd | 3 | deporte | deporte salud |', 'cafd | 3 | deporte | deporte deporte |',
         'two different itineraries'),
    )

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.gen = cargar_generador()
        self.fuentes = os.path.join(self.tmp, 'fuentes')
        shutil.copytree(self.gen.FUENTES, self.fuentes)
        self.gen.FUENTES = self.fuentes

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def errores(self):
        try:
            return self.gen.construir().errores
        except self.gen.ErrorFuente as e:
            return [str(e)]

    def test_fuentes_intactas_sin_errores(self):
        self.assertEqual(self.errores(), [])

    def test_casos(self):
        for tabla, viejo, nuevo, esperado in self.CASOS:
            with self.subTest(tabla=tabla, cambio=nuevo.strip()):
                ruta = os.path.join(self.fuentes, tabla)
                with open(ruta, encoding='utf-8') as f:
                    original = f.read()
                if viejo is None:
                    cambiado = original + nuevo
                else:
                    self.assertTrue(viejo in original, 'the case no longer matches its table')
                    cambiado = original.replace(viejo, nuevo, 1)
                with open(ruta, 'w', encoding='utf-8') as f:
                    f.write(cambiado)
                try:
                    errores = self.errores()
                finally:
                    with open(ruta, 'w', encoding='utf-8') as f:
                        f.write(original)
                self.assertTrue(errores, 'the broken table was accepted')
                if esperado:
                    self.assertTrue(any(esperado in e for e in errores), errores[:5])

    def test_comprobar_detecta_un_fichero_cambiado(self):
        salida = os.path.join(self.tmp, 'salida')
        self.assertEqual(self.gen.main(['--salida', salida]), 0)
        self.assertEqual(self.gen.main(['--comprobar', '--salida', salida]), 0)
        with open(os.path.join(salida, 'lu3'), 'ab') as f:
            f.write(b'x\r\n')
        self.assertEqual(self.gen.main(['--comprobar', '--salida', salida]), 1)


if __name__ == '__main__':
    unittest.main()
