#!/usr/bin/env python3
"""Checks of the comarca, zone and settings generators and of the shipped maps, pictures and settings files.

Run: python3 -m unittest discover -s tests/herramientas
"""

import os
import struct
import sys
import tempfile
import unittest

RAIZ = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATOS = os.path.join(RAIZ, "rumbora18_19")
sys.path.insert(0, os.path.join(RAIZ, "herramientas", "mapas"))
sys.path.insert(0, os.path.join(RAIZ, "herramientas", "ajustes"))

import generar_ajustes  # noqa: E402
import generar_comarcas  # noqa: E402

ESTRELLA_X = [102, 156, 82, 221, 204, 111, 128, 100, 188, 77, 58, 131, 114, 148, 143, 160, 130, 83, 136]
ESTRELLA_Y = [141, 73, 41, 100, 162, 42, 108, 68, 64, 111, 49, 60, 89, 133, 52, 107, 47, 171, 174]


def leer(nombre):
    with open(os.path.join(DATOS, nombre), "rb") as f:
        return f.read()


def lineas_latin1(nombre):
    return leer(nombre).decode("latin-1").split("\r\n")[:-1]


def comarcas_de_prueba(n, cambio=None):
    filas = [(i, "5" + chr(ord("A") + i % 26), "5", "Comarca %d" % i) for i in range(1, n + 1)]
    if cambio:
        i, fila = cambio
        filas[i - 1] = fila
    return filas


class ListaComarcas(unittest.TestCase):
    CASOS = [
        # (description, table, expected error)
        ("41 comarcas", comarcas_de_prueba(41), False),
        ("41 comarcas and sub-zones", comarcas_de_prueba(56), False),
        ("only 40", comarcas_de_prueba(40), True),
        ("more than 60 lines", comarcas_de_prueba(61), True),
        ("name of 20 characters", comarcas_de_prueba(41, (3, (3, "5C", "5", "x" * 20))), False),
        ("name of 21 characters", comarcas_de_prueba(41, (3, (3, "5C", "5", "x" * 21))), True),
        ("sub-zone name of 30", comarcas_de_prueba(45, (44, (44, "5M", "5", "y" * 30))), False),
        ("sub-zone name of 31", comarcas_de_prueba(45, (44, (44, "5M", "5", "y" * 31))), True),
        ("number out of order", comarcas_de_prueba(41, (7, (8, "5G", "5", "G"))), True),
        ("code of one character", comarcas_de_prueba(41, (7, (7, "5", "5", "G"))), True),
        ("name outside Latin-1", comarcas_de_prueba(41, (7, (7, "5G", "5", "Ŀ"))), True),
    ]

    def test_casos(self):
        for descripcion, filas, error in self.CASOS:
            with self.subTest(descripcion):
                if error:
                    with self.assertRaises((ValueError, UnicodeEncodeError)):
                        generar_comarcas.lineas_comarcas(filas)
                else:
                    lineas = generar_comarcas.lineas_comarcas(filas)
                    self.assertEqual(len(lineas), len(filas))

    def test_columnas(self):
        lineas = generar_comarcas.lineas_comarcas(comarcas_de_prueba(43))
        self.assertEqual(lineas[0], "5B01Comarca 1")
        self.assertEqual(lineas[40], "5P41Comarca 41")
        self.assertEqual(lineas[41], "5QComarca 42")  # no number from line 42 on


class NombresZona(unittest.TestCase):
    CASOS = [
        # (province key, name in the table, expected lines)
        ("8", "Madrid: Centro", ["Madrid", "Centro"]),
        ("8", "Madrid: Chamberí, Salamanca, Retiro", ["Chamberí", "Salamanca", "Retiro"]),
        ("8", "Madrid: Puente y Villa de Vallecas", ["Puente de Vallecas", "Villa de Vallecas"]),
        ("H", "Alcobendas, San Sebastián de los Reyes", ["Alcobendas", "S. Sebastián de los Reyes"]),
        ("H", "Sierra Norte", ["Madrid-Norte", "Sierra Norte"]),
        ("9", "Parla, Pinto, Valdemoro", ["Parla", "Pinto", "Valdemoro"]),
        ("A", "Uno, Dos, Tres, Cuatro", ["Uno, Dos", "Tres", "Cuatro"]),
    ]

    def test_casos(self):
        for clave, nombre, esperado in self.CASOS:
            with self.subTest(nombre):
                self.assertEqual(generar_comarcas.nombres_zona(clave, nombre), esperado)

    def test_nombre_que_no_cabe(self):
        with self.assertRaises(ValueError):
            generar_comarcas.nombres_zona("9", "Un lugar de nombre larguísimo")

    def test_lineas(self):
        filas = [(z, "8" + chr(64 + z), "8", "Madrid: Uno, Dos") for z in range(1, 29)]
        lineas = generar_comarcas.lineas_comarcasm(filas)
        self.assertEqual(lineas[:2], ["8A01Uno", "8A01Dos"])
        self.assertEqual(len(lineas), 56)
        with self.assertRaises(ValueError):
            generar_comarcas.lineas_comarcasm(filas[:27])


class RegistroCentro(unittest.TestCase):
    def setUp(self):
        self.tabla = generar_ajustes.leer_cambios(os.path.join(RAIZ, "herramientas", "fuentes", "traducir_letras.tsv"))

    def test_tabla_es_su_propia_inversa(self):
        for c in range(256):
            self.assertEqual(self.tabla[self.tabla[c]], c)
        self.assertEqual(generar_ajustes.traducir(b"IES", self.tabla), b"EIL")

    def test_tablas_mal_formadas(self):
        casos = [
            ("repeated character", "a\to\na\te\n"),
            ("character paired with itself", "a\ta\n"),
            ("three columns", "a\to\tx\n"),
            ("two characters in a column", "ab\to\n"),
        ]
        for descripcion, texto in casos:
            with self.subTest(descripcion), tempfile.TemporaryDirectory() as d:
                ruta = os.path.join(d, "t.tsv")
                with open(ruta, "w", encoding="utf-8") as f:
                    f.write(texto)
                with self.assertRaises(ValueError):
                    generar_ajustes.leer_cambios(ruta)

    def test_disposicion(self):
        casos = [
            # (name, stored bytes of the name)
            ("", b""),
            ("IES", b"EIL"),
            ("Ñandú", b"\xd1ord\xfa"),
            ("x" * 50, b"x" * 50),
        ]
        for nombre, guardado in casos:
            with self.subTest(nombre):
                r = generar_ajustes.registro_centro(nombre, self.tabla)
                self.assertEqual(len(r), 86)
                self.assertEqual(r[1], len(guardado))
                self.assertEqual(r[2:2 + len(guardado)], guardado)
                self.assertEqual(r[52], 1)
                self.assertEqual(r[58], 0)
                resto = r[0:1] + r[2 + len(guardado):52] + r[53:58] + r[59:]
                self.assertEqual(resto, bytes(len(resto)))
        with self.assertRaises(ValueError):
            generar_ajustes.registro_centro("x" * 51, self.tabla)


class FicherosEntregados(unittest.TestCase):
    def codigo(self, puntos, x, k):
        return struct.unpack_from("<i", puntos, ((x - 1) * 636 + (k - 1)) * 4)[0]

    def test_puntos3(self):
        puntos = leer("puntos3")
        self.assertEqual(len(puntos), 714864)
        espana = {self.codigo(puntos, x, k) for x in range(1, 282) for k in range(1, 197)}
        cataluna = {self.codigo(puntos, x, k) for x in range(1, 282) for k in range(197, 417)}
        madrid = {self.codigo(puntos, x, k) for x in range(1, 282) for k in range(417, 637)}
        self.assertEqual(espana, set(range(0, 20)))
        self.assertEqual(cataluna, set(range(0, 42)))
        self.assertEqual(madrid, set(range(0, 29)))
        for c in range(1, 20):
            with self.subTest(comunidad=c):
                self.assertEqual(self.codigo(puntos, ESTRELLA_X[c - 1], ESTRELLA_Y[c - 1]), c)

    def test_dibujos(self):
        casos = [
            # (file, width, height or None when free)
            ("mapa", 281, 196), ("mapac", 281, 220), ("mapam", 281, 220), ("marcoar", 1024, 33),
            ("parte", 174, 340), ("chica.bmp", None, None), ("heli.bmp", None, None), ("suelo", None, None),
            ("marco", None, None), ("rotulon.bmp", None, None), ("imagen", None, None),
        ]
        for nombre, ancho, alto in casos:
            with self.subTest(nombre):
                b = leer(nombre)
                self.assertEqual(b[:2], b"BM")
                self.assertEqual(struct.unpack_from("<I", b, 2)[0], len(b))
                w, h = struct.unpack_from("<ii", b, 18)
                if ancho is not None:
                    self.assertEqual((w, abs(h)), (ancho, alto))

    def test_comarcas(self):
        lineas = lineas_latin1("comarcas")
        self.assertLessEqual(len(lineas), 60)
        self.assertEqual(sorted(int(l[2:4]) for l in lineas[:41]), list(range(1, 42)))
        for l in lineas[:41]:
            self.assertLessEqual(len(l), 24)
        for l in lineas[41:]:
            self.assertLessEqual(len(l), 32)
        self.assertEqual(len({l[:2] for l in lineas}), len(lineas))

    def test_comarcasm(self):
        lineas = lineas_latin1("comarcasm")
        self.assertLessEqual(len(lineas), 100)
        por_zona = {}
        for l in lineas:
            self.assertLessEqual(len(l), 29)
            por_zona.setdefault(int(l[2:4]), []).append(l[:2])
        self.assertEqual(sorted(por_zona), list(range(1, 29)))
        for zona, codigos in por_zona.items():
            with self.subTest(zona=zona):
                self.assertIn(len(codigos), (2, 3))  # the hover shows "first - second[ - third]"
        primeros = [c[0] for c in por_zona.values()]
        self.assertEqual(len(set(primeros)), 28)

    def test_listas_al_dia_con_sus_fuentes(self):
        fuentes = os.path.join(RAIZ, "herramientas", "fuentes")
        casos = [
            ("comarcas", generar_comarcas.lineas_comarcas, "comarcas.tsv"),
            ("comarcasm", generar_comarcas.lineas_comarcasm, "zonas_madrid.tsv"),
        ]
        for nombre, generar, fuente in casos:
            with self.subTest(nombre):
                esperado = generar(generar_comarcas.leer_tabla(os.path.join(fuentes, fuente)))
                self.assertEqual(lineas_latin1(nombre), esperado)

    def test_opega92(self):
        r = leer("opega92")
        tabla = generar_ajustes.leer_cambios(os.path.join(RAIZ, "herramientas", "fuentes", "traducir_letras.tsv"))
        self.assertEqual(r, generar_ajustes.registro_centro(generar_ajustes.NOMBRE_CENTRO, tabla))
        self.assertEqual(len(r), 86)
        self.assertTrue(0 < r[1] <= 50)
        self.assertEqual((r[52], r[58]), (1, 0))

    def test_direcciones(self):
        lineas = lineas_latin1("direcciones")
        self.assertEqual(lineas, generar_ajustes.contenido_direcciones())
        valores = dict(l.split("=", 1) for l in lineas)
        self.assertEqual(list(valores), generar_ajustes.CLAVES_DIRECCIONES)
        # The maker's own settings ship empty; every shipped address is https.
        for clave in ("SitioFabricante", "DirectorioEstudios", "ClaveActualizador"):
            self.assertEqual(valores[clave], "", clave)
        for clave in ("RegistroTitulos", "PaginasEstadisticas", "PaginaCertificados", "PaginaObservatorio"):
            self.assertTrue(valores[clave], clave)
            for direccion in valores[clave].split():
                self.assertTrue(direccion.startswith("https://"), direccion)
        self.assertEqual(len(valores["PaginasEstadisticas"].split()), 2)


if __name__ == "__main__":
    unittest.main()
