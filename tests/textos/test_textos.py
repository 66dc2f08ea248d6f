#!/usr/bin/env python3
"""Checks of the language texts generator and of the shipped language files.

Run: python3 -m unittest discover -s tests/textos
"""

import os
import subprocess
import sys
import unittest

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(RAIZ, "herramientas", "textos"))

import generar  # noqa: E402


def filas_textos(cambios):
    """Rows of a complete, valid textos table with some lines replaced."""
    filas = []
    for n in range(1, generar.ULTIMA_LINEA_TEXTO + 1):
        texto = cambios.get(n, "x")
        filas.append((n + 1, [str(n)] + [texto] * len(generar.IDIOMAS)))
    return filas


def filas_referencia(codigos, posicionales, cambio=None):
    filas = [(i + 2, ["-"] + ["p"] * 4) for i in range(posicionales)]
    for c in codigos:
        filas.append((len(filas) + 2, [str(c)] + ["texto"] * 4))
    if cambio:
        filas.append((len(filas) + 2, cambio))
    return filas


class ComprobacionesTextos(unittest.TestCase):
    CASOS = [
        # (descripción, cambios {línea: texto}, se espera error)
        ("cabe justo", {2: "ABCDEF"}, False),
        ("un byte de más", {2: "ABCDEFG"}, True),
        ("acentos cuentan doble: 3 letras = 6 bytes", {2: "ÁÉÍ"}, False),
        ("acentos cuentan doble: 4 letras = 8 bytes", {2: "ÁÉÍÓ"}, True),
        ("fuera de Latin-1", {300: "10 \u20ac"}, True),
        ("comillas tipográficas", {300: "\u201cHola\u201d"}, True),
        ("espacio final", {300: "Hola "}, True),
        ("texto vacío", {300: ""}, True),
        ("línea sin variable hasta 75 bytes", {172: "y" * 75}, False),
        ("línea sin variable de 76 bytes", {172: "y" * 76}, True),
        ("etiqueta de respuesta de 12 bytes", {127: "Bastantísim"}, False),
        ("etiqueta de respuesta de 13 bytes", {127: "Bastantísimo"}, True),
        ("línea de globo de 36 bytes", {22: "z" * 36}, True),
        ("espacio duro final permitido", {284: "Alumno:<nbsp>"}, False),
        # Captions of the statistics window's document buttons fit their button.
        ("botón de 89 píxeles: cabe", {604: "Notas medias"}, False),
        ("botón de 89 píxeles: no cabe", {604: "Movilidad de estudiantes"}, True),
        ("botón de 112 píxeles: cabe", {603: "Precios públicos"}, False),
        ("botón de 112 píxeles: no cabe", {603: "Precios grado y máster"}, True),
        ("el mismo texto cabe donde no hay botón", {607: "Precios grado y máster"}, False),
    ]

    def test_casos(self):
        for desc, cambios, falla in self.CASOS:
            with self.subTest(desc):
                errores = []
                salida = generar.construir_textos(filas_textos(cambios),
                                                  errores)
                self.assertEqual(bool(errores), falla, errores)
                if not falla:
                    self.assertEqual(len(salida["cas"]),
                                     generar.ULTIMA_LINEA_TEXTO)

    def test_linea_que_falta(self):
        filas = [f for f in filas_textos({}) if f[1][0] != "400"]
        errores = []
        generar.construir_textos(filas, errores)
        self.assertTrue(any("faltan las líneas 400" in e for e in errores))

    def test_fichero_corto(self):
        filas = filas_textos({})[:700]
        errores = []
        generar.construir_textos(filas, errores)
        self.assertTrue(any("al menos 749" in e for e in errores))

    def test_capacidades_de_la_lista(self):
        cap = generar.CAPACIDADES
        self.assertEqual(len(cap), 706)
        for n, esperado in ((2, 6), (188, 2), (234, 80), (670, 2),
                            (749, 45), (583, 12)):
            self.assertEqual(cap[n], esperado)
        for sin in (1, 172, 554, 569, 574, 613, 621, 672, 675, 676, 679,
                    688, 699, 710):
            self.assertNotIn(sin, cap)


class ComprobacionesReferencia(unittest.TestCase):
    def construir(self, filas, codigos, posicionales):
        errores = []
        salida, _ = generar.construir_referencia("prueba", filas, errores,
                                                 codigos, posicionales)
        return salida, errores

    def test_casos(self):
        casos = [
            ("correcto", filas_referencia([5, 13], 2), False),
            ("código que nadie pide",
             filas_referencia([5, 13], 2, ["7"] + ["t"] * 4), True),
            ("posicional fuera de sitio",
             filas_referencia([5, 13], 2, ["-"] + ["t"] * 4), True),
            ("línea de 61 bytes",
             filas_referencia([5, 13], 2, ["5"] + ["a" * 59] * 4), True),
            ("línea de 60 bytes",
             filas_referencia([5, 13], 2, ["5"] + ["a" * 58] * 4), False),
            ("falta un código pedido", filas_referencia([5], 2), True),
            ("código no numérico",
             filas_referencia([5, 13], 2, ["x"] + ["t"] * 4), True),
        ]
        for desc, filas, falla in casos:
            with self.subTest(desc):
                _, errores = self.construir(filas, [5, 13], 2)
                self.assertEqual(bool(errores), falla, errores)

    def test_formato_de_linea(self):
        salida, errores = self.construir(filas_referencia([5, 13], 1), [5, 13],
                                         1)
        self.assertEqual(errores, [])
        self.assertEqual(salida["cas"], ["00 p", " 5texto", "13texto"])


def leer_como_el_programa(ruta):
    """Lines as the readers see them: Latin-1 to UTF-8, trailing blanks off."""
    with open(ruta, "rb") as f:
        datos = f.read()
    texto = datos.decode("latin-1")
    lineas = texto.split("\r\n")
    if lineas and lineas[-1] == "":
        lineas.pop()
    return lineas


def cortar_bytes(texto, n):
    return texto.encode("utf-8")[:n].decode("utf-8", "ignore")


class GradosLargos(unittest.TestCase):
    """Lines 548-549 name the degrees of more than 240 ECTS with the credits
    of the degree table."""

    LARGOS = {"Medicina": 360, "Fundamentos de la Arquitectura": 300,
              "Farmacia": 300}

    def errores(self, l548, l549):
        textos = {"cas": [""] * 547 + [l548, l549]}
        errores = []
        generar.comprobar_grados_largos(textos, self.LARGOS, errores)
        return errores

    def test_casos(self):
        casos = [
            ("agrees", "Medicina (360 créditos), Farmacia",
             "y Arquitectura (300 créditos) duran más.", None),
            ("a figure the table does not have", "Medicina, Farmacia",
             "y Arquitectura (de 300 a 360 créditos y 330).", "créditos"),
            ("a long degree left out", "Medicina (360 créditos)",
             "y Arquitectura (300 créditos).", "Farmacia"),
            ("a figure missing", "Medicina, Farmacia y Arquitectura",
             "(300 créditos).", "créditos"),
        ]
        for desc, l548, l549, error in casos:
            with self.subTest(desc):
                errores = self.errores(l548, l549)
                if error is None:
                    self.assertEqual(errores, [])
                else:
                    self.assertTrue(any(error in e for e in errores), errores)

    def test_tabla_real(self):
        largos = generar.grados_largos()
        self.assertEqual(largos.get("Medicina"), 360)
        self.assertTrue(all(v > 240 for v in largos.values()))


class FicherosDistribuidos(unittest.TestCase):
    def ruta(self, idioma, nombre):
        return os.path.join(RAIZ, "rumbora18_19", idioma, nombre)

    def test_textos(self):
        usados = {}
        for idioma in generar.IDIOMAS:
            with self.subTest(idioma):
                lineas = leer_como_el_programa(self.ruta(idioma, "textos"))
                self.assertGreaterEqual(len(lineas), 749)
                usados[idioma] = len(lineas)
                for n, cap in generar.CAPACIDADES.items():
                    entrada = cortar_bytes(lineas[n - 1].rstrip(" "), 75)
                    variable = cortar_bytes(entrada, cap)
                    self.assertEqual(variable, lineas[n - 1],
                                     "línea %d cortada" % n)
                    self.assertTrue(variable.strip(), "línea %d vacía" % n)
        self.assertEqual(len(set(usados.values())), 1, usados)

    def test_referencia(self):
        for nombre, codigos, posicionales in (
                ("informa_l", generar.CODIGOS_INFORMA, 54),
                ("materias_l", generar.CODIGOS_MATERIAS, 0)):
            columnas = {}
            for idioma in generar.IDIOMAS:
                with self.subTest((nombre, idioma)):
                    lineas = leer_como_el_programa(self.ruta(idioma, nombre))
                    self.assertLessEqual(len(lineas), 600)
                    for linea in lineas:
                        self.assertLessEqual(len(linea.encode("utf-8")), 60,
                                             linea)
                    for i in range(posicionales):
                        self.assertTrue(lineas[i].startswith("00 "))
                        self.assertTrue(lineas[i][3:].strip())
                    presentes = {int(l[:2]) for l in lineas[posicionales:]}
                    self.assertEqual(sorted(presentes), sorted(codigos))
                    columnas[idioma] = [l[:2] for l in lineas]
            self.assertEqual(len({tuple(c) for c in columnas.values()}), 1)

    def test_calendario_completo(self):
        for idioma in generar.IDIOMAS:
            lineas = leer_como_el_programa(self.ruta(idioma, "informa_l"))
            celdas = [l[:2] for l in lineas if l[:2].isdigit()
                      and 70 <= int(l[:2]) <= 95]
            self.assertEqual(sorted(celdas),
                             [str(c) for c in range(70, 96)])

    def test_ficheros_al_dia(self):
        r = subprocess.run([sys.executable,
                            os.path.join(RAIZ, "herramientas", "textos",
                                         "generar.py"), "--comprobar"],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)


if __name__ == "__main__":
    unittest.main()
