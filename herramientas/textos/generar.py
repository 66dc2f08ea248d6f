#!/usr/bin/env python3
"""Builds the per-language interface and reference texts of the data folder.

Sources (UTF-8, tab separated, one row per output line, the four languages side
by side):
  textos.tsv      n, cas, catVal, galego, euskera      -> <idioma>/textos
  informa_l.tsv   codigo, cas, catVal, galego, euskera -> <idioma>/informa_l
  materias_l.tsv  codigo, cas, catVal, galego, euskera -> <idioma>/materias_l

Output: rumbora18_19/{cas,catVal,galego,euskera}/{textos,informa_l,materias_l},
Latin-1 with CR LF line ends.

Usage:
  generar.py              check the sources and write the files
  generar.py --comprobar  check the sources, build the files in memory and
                          compare them with the files on disk (exit 1 on any
                          difference or fault)
"""

import os
import sys

IDIOMAS = ("cas", "catVal", "galego", "euskera")

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.normpath(os.path.join(AQUI, "..", ".."))
CARPETA_DATOS = os.path.join(RAIZ, "rumbora18_19")

# Byte capacity of every interface text variable TextoN, by line number of
# "textos" (a range shares one capacity). Lines not listed carry no variable.
CAPACIDADES_TEXTO = """
2: 6; 3-4: 25; 5: 22; 6: 10; 7: 35; 8-10: 10; 11: 12; 12: 10; 13: 11; 14-18: 32;
19: 10; 20: 20; 21-28: 40; 29: 32; 30: 30; 31: 10; 32: 40; 33: 15; 34: 18; 35: 30;
36-38: 18; 39: 30; 40-41: 18; 42: 40; 43-46: 18; 47: 25; 48: 18; 49: 25; 50: 18;
51: 15; 52: 18; 53: 30; 54: 18; 55: 30; 56-66: 40; 67: 30; 68-74: 40; 75: 25;
76: 50; 77: 55; 78: 20; 79-89: 40; 90: 10; 91: 50; 92-97: 15; 98: 20; 99-102: 15;
103: 25; 104-110: 15; 111: 25; 112: 15; 113: 20; 114-121: 15; 122: 20; 123: 15;
124: 30; 125: 40; 126-141: 15; 142-145: 45; 146-152: 50; 153: 40; 154-162: 20;
163: 75; 164-165: 45; 166-167: 60; 168-171: 45; 173-174: 40; 175: 10; 176: 50;
177: 45; 178: 20; 179-180: 25; 181: 50; 182: 45; 183-184: 30; 185-187: 25; 188: 2;
189: 75; 190: 15; 191-199: 25; 200: 30; 201-202: 55; 203-206: 35; 207-221: 25;
222: 10; 223: 30; 224: 45; 225: 70; 226: 15; 227: 30; 228: 50; 229-230: 15;
231-233: 70; 234: 80; 235-237: 70; 238: 10; 239: 20; 240: 45; 241: 15; 242: 25;
243-244: 40; 245-251: 25; 252: 8; 253-254: 35; 255: 25; 256-257: 20; 258-265: 25;
266: 30; 267-268: 25; 269-270: 50; 271: 30; 272: 40; 273-274: 35; 275-276: 15;
277: 20; 278-281: 15; 282: 25; 283: 35; 284: 15; 285-287: 30; 288: 35; 289-294: 30;
295: 40; 296-297: 30; 298: 10; 299: 30; 300: 35; 301-303: 30; 304: 10; 305-306: 30;
307: 35; 308: 10; 309-336: 30; 337: 35; 338-340: 40; 341: 10; 342-343: 70; 344: 30;
345: 50; 346-347: 20; 348-371: 30; 372: 25; 373: 45; 374-384: 30; 385-388: 40;
389: 50; 390-392: 20; 393: 60; 394: 35; 395: 50; 396: 10; 397: 30; 398: 40; 399: 30;
400: 20; 401-405: 30; 406-407: 20; 408: 60; 409: 50; 410-417: 30; 418: 50; 419: 30;
420: 60; 421: 30; 422: 60; 423: 40; 424: 60; 425: 30; 426: 20; 427: 50; 428: 60;
429: 75; 430: 35; 431: 30; 432-435: 50; 436-438: 10; 439-465: 30; 466-479: 22;
480-483: 29; 484: 33; 485-486: 22; 487: 40; 488-489: 50; 490-491: 22; 492: 27;
493: 35; 494-498: 22; 499: 27; 500: 35; 501: 15; 502: 30; 503: 20; 504-510: 22;
511: 15; 512-514: 10; 515-519: 35; 520-521: 22; 522: 10; 523: 35; 524: 25; 525: 30;
526-528: 25; 529-532: 40; 533-535: 20; 536: 10; 537: 50; 538: 60; 539-549: 70;
550-551: 15; 552: 45; 553: 25; 555: 22; 556: 40; 557: 25; 558-561: 30; 562-568: 35;
575: 35; 576: 20; 577: 40; 578: 30; 579: 25; 580: 35; 581-582: 25; 583: 12; 584: 30;
585: 50; 586: 22; 587-588: 15; 589: 25; 590-591: 10; 592: 22; 593: 20; 594: 30;
595: 50; 596: 45; 597: 35; 598-600: 15; 601: 35; 602: 50; 603-605: 25; 606: 15;
607: 50; 608: 15; 609-610: 25; 611: 15; 612: 35; 622-623: 20; 624: 25; 625-626: 20;
627-628: 25; 629: 35; 630: 40; 631: 35; 632-639: 65; 640-641: 30; 642-650: 65;
651-652: 30; 653-659: 15; 660: 40; 661-663: 25; 664-669: 10; 670: 2; 671: 12;
673: 15; 674: 40; 677: 10; 678: 25; 689: 70; 690-692: 10; 693: 15; 694: 30; 695: 70;
696: 40; 697-698: 60; 711-715: 60; 716: 35; 717: 30; 718: 22; 719: 30; 720: 32;
721: 35; 722: 50; 723-725: 55; 726: 70; 727-732: 55; 733: 20; 734-749: 45
"""

# Every line of "textos" is read into a table of 75-byte entries.
ANCHO_ENTRADA_TEXTO = 75
# Last line that carries a variable: the file has at least this many lines.
ULTIMA_LINEA_TEXTO = 749

# Narrower limits set by the controls that show some texts: the answer labels
# of the ESO questionnaire hold 12 bytes, the help-balloon lines 35 bytes.
LIMITES_PRACTICOS = {}
for _n in range(127, 142):
    LIMITES_PRACTICOS[_n] = 12
for _a, _b in ((22, 28), (207, 220), (355, 371), (378, 384), (410, 417)):
    for _n in range(_a, _b + 1):
        LIMITES_PRACTICOS[_n] = 35

# Texts that are the caption of a push button of fixed width on one line: the
# caption must fit the button at the screen font (10 points = 13 pixels of
# Liberation Sans, the metric twin of Arial), leaving MARGEN_BOTON pixels for
# the button's frame. Widths in pixels, by line of "textos": the document
# buttons of the university statistics window.
ANCHO_BOTONES = {603: 112, 604: 89, 605: 112, 407: 89, 346: 89}
PIXELES_FUENTE_BOTON = 13
MARGEN_BOTON = 8
ANCHOS_LETRAS = os.path.join(AQUI, "anchos_arial.tsv")

# "informa_l" and "materias_l" lines are converted to UTF-8 and cut to 60 bytes.
ANCHO_LINEA_REFERENCIA = 60
MAX_LINEAS_REFERENCIA = 600
# The LOMCE diagram reads lines 1..54 of "informa_l" by position, from their
# fourth character; they begin with a code nobody asks for.
LINEAS_POSICIONALES = 54
PREFIJO_POSICIONAL = "00 "

# Codes the windows ask for.
CODIGOS_INFORMA = (
    [5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 34]
    + list(range(41, 47)) + list(range(50, 60)) + list(range(70, 96)))
CODIGOS_CALENDARIO = range(70, 96)
CODIGOS_MATERIAS = [1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30]

MARCA_NBSP = "<nbsp>"


class ErrorFuente(Exception):
    pass


def leer_anchos_letras(ruta=ANCHOS_LETRAS):
    """{character: advance width in thousandths of the font's pixel size}."""
    anchos = {}
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            if linea.startswith("#") or not linea.strip():
                continue
            codigo, ancho = linea.split("\t")
            anchos[chr(int(codigo))] = int(ancho)
    return anchos


def ancho_texto(texto, pixeles, anchos):
    """Width in pixels of a one-line text at `pixeles` pixels; unknown characters as "M"."""
    return sum(anchos.get(c, anchos["M"]) for c in texto) * pixeles / 1000.0


def leer_capacidades(texto=CAPACIDADES_TEXTO):
    capacidades = {}
    for trozo in texto.replace("\n", " ").split(";"):
        trozo = trozo.strip()
        if not trozo:
            continue
        lineas, cap = trozo.split(":")
        cap = int(cap)
        if "-" in lineas:
            a, b = (int(x) for x in lineas.split("-"))
        else:
            a = b = int(lineas)
        for n in range(a, b + 1):
            if n in capacidades:
                raise ErrorFuente("capacidad repetida para la línea %d" % n)
            capacidades[n] = cap
    return capacidades


CAPACIDADES = leer_capacidades()


def bytes_utf8(texto):
    return len(texto.encode("utf-8"))


def leer_tabla(ruta):
    """Rows of a tab-separated source: header skipped, five cells a row."""
    filas = []
    with open(ruta, encoding="utf-8", newline="") as f:
        for num, linea in enumerate(f, 1):
            linea = linea.rstrip("\r\n")
            if num == 1:
                continue
            celdas = linea.split("\t")
            if len(celdas) != 1 + len(IDIOMAS):
                raise ErrorFuente("%s:%d: %d columnas en vez de %d"
                                  % (os.path.basename(ruta), num, len(celdas),
                                     1 + len(IDIOMAS)))
            filas.append((num, celdas))
    return filas


def preparar(texto):
    return texto.replace(MARCA_NBSP, "\u00a0")


def comprobar_texto_comun(texto, donde, errores):
    """Faults that make a text unusable in any file."""
    if texto != texto.rstrip(" "):
        errores.append("%s: termina en espacio (se perdería al leerlo)" % donde)
    if "\t" in texto:
        errores.append("%s: contiene un tabulador" % donde)
    try:
        texto.encode("latin-1")
    except UnicodeEncodeError as e:
        errores.append("%s: carácter fuera de Latin-1: %r"
                       % (donde, texto[e.start:e.end]))


def construir_textos(filas, errores):
    """{idioma: [line 1, line 2, ...]} from the rows of textos.tsv."""
    por_linea = {}
    for num, celdas in filas:
        try:
            n = int(celdas[0])
        except ValueError:
            errores.append("textos.tsv:%d: número de línea no válido %r"
                           % (num, celdas[0]))
            continue
        if n in por_linea:
            errores.append("textos.tsv:%d: línea %d repetida" % (num, n))
            continue
        por_linea[n] = (num, celdas[1:])
    if not por_linea:
        errores.append("textos.tsv: vacío")
        return {}
    ultima = max(por_linea)
    faltan = [n for n in range(1, ultima + 1) if n not in por_linea]
    if faltan:
        errores.append("textos.tsv: faltan las líneas %s"
                       % ", ".join(str(n) for n in faltan[:20]))
    if ultima < ULTIMA_LINEA_TEXTO:
        errores.append("textos.tsv: %d líneas; hacen falta al menos %d"
                       % (ultima, ULTIMA_LINEA_TEXTO))
    salida = {idioma: [] for idioma in IDIOMAS}
    anchos = None
    for n in range(1, ultima + 1):
        num, textos = por_linea.get(n, (0, [""] * len(IDIOMAS)))
        for idioma, bruto in zip(IDIOMAS, textos):
            texto = preparar(bruto)
            donde = "textos.tsv:%d (línea %d, %s)" % (num, n, idioma)
            comprobar_texto_comun(texto, donde, errores)
            if not texto.strip():
                errores.append("%s: texto vacío" % donde)
            limite = min(CAPACIDADES.get(n, ANCHO_ENTRADA_TEXTO),
                         LIMITES_PRACTICOS.get(n, ANCHO_ENTRADA_TEXTO),
                         ANCHO_ENTRADA_TEXTO)
            largo = bytes_utf8(texto)
            if largo > limite:
                errores.append("%s: %d bytes, caben %d: %s"
                               % (donde, largo, limite, texto))
            if n in ANCHO_BOTONES:
                if anchos is None:
                    anchos = leer_anchos_letras()
                sitio = ANCHO_BOTONES[n] - MARGEN_BOTON
                pixeles = ancho_texto(texto, PIXELES_FUENTE_BOTON, anchos)
                if pixeles > sitio:
                    errores.append("%s: %.0f píxeles, caben %d en su botón: %s"
                                   % (donde, pixeles, sitio, texto))
            salida[idioma].append(texto)
    return salida


def construir_referencia(nombre, filas, errores, codigos_pedidos,
                         posicionales):
    """{idioma: [line, ...]} of "informa_l" or "materias_l"."""
    salida = {idioma: [] for idioma in IDIOMAS}
    vistos = {}
    for orden, (num, celdas) in enumerate(filas, 1):
        codigo = celdas[0].strip()
        es_posicional = codigo == "-"
        if orden <= posicionales and not es_posicional:
            errores.append("%s:%d: la línea %d debe ser posicional (código -)"
                           % (nombre, num, orden))
        if orden > posicionales and es_posicional:
            errores.append("%s:%d: línea posicional fuera de las %d primeras"
                           % (nombre, num, posicionales))
        if es_posicional:
            prefijo = PREFIJO_POSICIONAL
        else:
            try:
                valor = int(codigo)
            except ValueError:
                errores.append("%s:%d: código no válido %r"
                               % (nombre, num, codigo))
                continue
            if not 0 < valor < 100 or valor not in codigos_pedidos:
                errores.append("%s:%d: código %d no lo pide nadie"
                               % (nombre, num, valor))
            vistos[valor] = vistos.get(valor, 0) + 1
            prefijo = "%2d" % valor
        for idioma, bruto in zip(IDIOMAS, celdas[1:]):
            texto = preparar(bruto)
            donde = "%s:%d (%s)" % (nombre, num, idioma)
            comprobar_texto_comun(texto, donde, errores)
            if es_posicional and not texto.strip():
                errores.append("%s: texto posicional vacío" % donde)
            if not es_posicional and bruto.strip() == "" and bruto != "":
                errores.append("%s: sólo espacios" % donde)
            linea = prefijo + texto
            largo = bytes_utf8(linea)
            if largo > ANCHO_LINEA_REFERENCIA:
                errores.append("%s: %d bytes, caben %d: %s"
                               % (donde, largo, ANCHO_LINEA_REFERENCIA, texto))
            salida[idioma].append(linea)
    if len(filas) > MAX_LINEAS_REFERENCIA:
        errores.append("%s: %d líneas, caben %d"
                       % (nombre, len(filas), MAX_LINEAS_REFERENCIA))
    faltan = [c for c in codigos_pedidos if c not in vistos]
    if faltan:
        errores.append("%s: faltan los códigos %s"
                       % (nombre, ", ".join(str(c) for c in faltan)))
    return salida, vistos


# Lines 548-549 tell which degrees last longer than 240 ECTS and how long; the figures come from the degree
# table of the data folder, and the text must agree with it.
GRADOS_TAB = os.path.join(RAIZ, "herramientas", "datos", "fuentes", "grados.tab")
LINEAS_GRADOS_LARGOS = (548, 549)


def grados_largos(ruta=GRADOS_TAB):
    """{Castilian degree name: credits} of the degrees of more than 240 ECTS."""
    largos = {}
    cabecera = None
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            if linea.startswith("#"):
                cabecera = [c.strip() for c in linea[1:].split("|")]
                continue
            if not linea.strip():
                continue
            fila = dict(zip(cabecera, [c.strip() for c in linea.split("|")]))
            if fila.get("ects") and int(fila["ects"]) > 240:
                largos[fila["es"]] = int(fila["ects"])
    return largos


def comprobar_grados_largos(textos, largos, errores):
    """The Castilian text of lines 548-549 names each long degree, and its
    credit figures are those of the table, so that the other languages,
    translated from it, say the same."""
    texto = " ".join(textos["cas"][n - 1] for n in LINEAS_GRADOS_LARGOS)
    for nombre in sorted(largos):
        # "Fundamentos de la Arquitectura" is named "Arquitectura": the last
        # word of a degree's name is enough.
        if nombre.split()[-1] not in texto:
            errores.append("textos %s: no nombra %s (%d créditos en grados.tab)"
                           % (LINEAS_GRADOS_LARGOS, nombre, largos[nombre]))
    cifras = {int(p) for p in texto.replace("(", " ").replace(")", " ").split()
              if p.isdigit()}
    if cifras != set(largos.values()):
        errores.append("textos %s: créditos %s, grados.tab dice %s"
                       % (LINEAS_GRADOS_LARGOS, sorted(cifras),
                          sorted(set(largos.values()))))


def construir(carpeta_fuentes=AQUI):
    """Returns ({(idioma, fichero): bytes}, [errores])."""
    errores = []
    try:
        filas_textos = leer_tabla(os.path.join(carpeta_fuentes, "textos.tsv"))
        filas_informa = leer_tabla(os.path.join(carpeta_fuentes,
                                                "informa_l.tsv"))
        filas_materias = leer_tabla(os.path.join(carpeta_fuentes,
                                                 "materias_l.tsv"))
    except (OSError, ErrorFuente) as e:
        return {}, [str(e)]
    textos = construir_textos(filas_textos, errores)
    if textos.get("cas") and os.path.exists(GRADOS_TAB):
        comprobar_grados_largos(textos, grados_largos(), errores)
    informa, vistos = construir_referencia(
        "informa_l.tsv", filas_informa, errores, CODIGOS_INFORMA,
        LINEAS_POSICIONALES)
    for c in CODIGOS_CALENDARIO:
        if vistos.get(c, 0) > 1:
            errores.append("informa_l.tsv: la celda %d del calendario está "
                           "repetida" % c)
    materias, _ = construir_referencia(
        "materias_l.tsv", filas_materias, errores, CODIGOS_MATERIAS, 0)
    ficheros = {}
    for nombre, tabla in (("textos", textos), ("informa_l", informa),
                          ("materias_l", materias)):
        for idioma in IDIOMAS:
            lineas = tabla.get(idioma, [])
            ficheros[(idioma, nombre)] = "".join(
                l + "\r\n" for l in lineas).encode("latin-1", "replace")
    return ficheros, errores


def ruta_fichero(idioma, nombre, carpeta=CARPETA_DATOS):
    return os.path.join(carpeta, idioma, nombre)


def escribir(ficheros, carpeta=CARPETA_DATOS):
    for (idioma, nombre), datos in sorted(ficheros.items()):
        ruta = ruta_fichero(idioma, nombre, carpeta)
        os.makedirs(os.path.dirname(ruta), exist_ok=True)
        with open(ruta, "wb") as f:
            f.write(datos)


def diferencias(ficheros, carpeta=CARPETA_DATOS):
    distintos = []
    for (idioma, nombre), datos in sorted(ficheros.items()):
        ruta = ruta_fichero(idioma, nombre, carpeta)
        try:
            with open(ruta, "rb") as f:
                en_disco = f.read()
        except OSError:
            distintos.append("%s/%s: no existe" % (idioma, nombre))
            continue
        if en_disco != datos:
            distintos.append("%s/%s: distinto de lo que generan las fuentes"
                             % (idioma, nombre))
    return distintos


def main(argv):
    comprobar = "--comprobar" in argv[1:]
    desconocidos = [a for a in argv[1:] if a != "--comprobar"]
    if desconocidos:
        print(__doc__, file=sys.stderr)
        return 2
    ficheros, errores = construir()
    for e in errores:
        print("ERROR " + e, file=sys.stderr)
    if errores:
        print("%d errores: no se escribe nada" % len(errores), file=sys.stderr)
        return 1
    if comprobar:
        distintos = diferencias(ficheros)
        for d in distintos:
            print("DISTINTO " + d, file=sys.stderr)
        if distintos:
            return 1
        print("textos, informa_l y materias_l al día en los %d idiomas"
              % len(IDIOMAS))
        return 0
    escribir(ficheros)
    print("escritos %d ficheros en %s" % (len(ficheros), CARPETA_DATOS))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
