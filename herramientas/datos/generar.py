#!/usr/bin/env python3
"""Builds the data files of the shipped folder rumbora18_19/ from the tables in herramientas/datos/fuentes/.

    python3 herramientas/datos/generar.py              writes the files
    python3 herramientas/datos/generar.py --comprobar  builds them in memory and compares them with the files
                                                       on disk (exit status 1 on any difference or failed check)

The tables are UTF-8 text, one row per item, fields separated by "|", "#" lines are comments; the last comment
line before the rows names the columns. Items refer to each other by key, never by line number: this program
assigns the line numbers and codes, checks every capacity (in bytes after the programme's conversion to UTF-8)
and every cross-reference, and writes Latin-1 files with CR LF line ends. Standard library only.
"""

import argparse
import os
import sys
import unicodedata

import anchos_lectura

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.normpath(os.path.join(AQUI, '..', '..'))
FUENTES = os.path.join(AQUI, 'fuentes')
FUENTES_COMUNES = os.path.join(RAIZ, 'herramientas', 'fuentes')
SALIDA = os.path.join(RAIZ, 'rumbora18_19')

# Language folders and the column of each language in the tables.
IDIOMAS = (('cas', 'es'), ('catVal', 'ca'), ('galego', 'gl'), ('euskera', 'eu'))
IDIOMAS_INV = tuple((c, f) for f, c in IDIOMAS)

# The programme's fixed province code table: index 1..64 -> place group digit + province key.
COD_PROVINCIA = (
    '37 38 39 3A 3B 3C 3G 3D 3E 3F 16 1I 1J 1K 11 2E 36 3J 14 21 24 2D 26 27 12 13 17 1A 1D 1E 1F 1G 1H '
    '45 4A 46 47 48 49 2K 2L 15 18 19 1B 2J 28 2H 29 2A 2B 2C 33 2I 42 43 41 44 22 25 23 2G 31 32').split()

# Professions that the programme links to fixed entries of the other-studies list.
PROFESIONES_FIJAS = {32: 'actor', 33: 'bailarin', 35: 'musico', 36: 'coreografo', 52: 'militar', 53: 'policia',
                     79: 'piloto'}

CLAVES_FAMILIA = '123456789ABCDEFGHIJKLMNOPQ'

# Icons of the main window's 30 x 30 list: the icon the programme draws beside each family 1..26, and the icons
# it draws, row by row, beside the family groups of "familias" lines 30..38 (grado superior and grado medio) and
# 40..48 (básica sectors; icon 10, the map pin, is the centres-by-place row). A group must hold the family whose
# icon it shows, so that the picture and the name say the same thing. The grado superior and grado medio windows
# add the arts headers to the sixth group (line 35, the palette) and the sports teachings to the first (line 30),
# which therefore holds Actividades Físicas y Deportivas besides Agraria.
ICONO_FAMILIA = (31, 2, 1, 32, 9, 3, 28, 33, 34, 0, 18, 37, 36, 19, 7, 12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42)
ICONOS_GRUPOS_FP = (1, 2, 35, 12, 0, 9, 19, 16, 21)
ICONOS_SECTORES_BASICA = (1, 2, 37, 33, 8, 19, 0, 42, 10)
ICONO_POR_LUGAR = 10


class ErrorFuente(Exception):
    pass


class Contexto:
    """Tables read, checks failed and files built (name -> list of text lines)."""

    def __init__(self):
        self.errores = []
        self.sin_traducir = {}
        self.raiz = {}                     # data-folder files
        self.idioma = {}                   # per-language files: name -> {folder: lines}

    def error(self, mensaje):
        self.errores.append(mensaje)

    def texto(self, fila, columna_idioma, donde):
        """The row's text in one language; an empty translation falls back to Castilian and is counted."""
        valor = fila.get(columna_idioma, '')
        if not valor:
            valor = fila.get('es', '')
            if columna_idioma != 'es' and valor:
                self.sin_traducir[(donde, columna_idioma)] = self.sin_traducir.get((donde, columna_idioma), 0) + 1
        return valor


# ---------------------------------------------------------------------------------------------------------------
# Reading the tables

def leer_tabla(nombre, carpeta=None, separador='|'):
    """Rows of a table as dictionaries keyed by the column names of its last comment line before the rows."""
    ruta = os.path.join(carpeta or FUENTES, nombre)
    columnas = None
    ultima_cabecera = None
    filas = []
    with open(ruta, encoding='utf-8') as f:
        for numero, linea in enumerate(f, 1):
            linea = linea.rstrip('\r\n')
            if linea.startswith('#'):
                if separador in linea:
                    ultima_cabecera = linea[1:]
                continue
            if not linea.strip():
                continue
            if columnas is None:
                if ultima_cabecera is None:
                    raise ErrorFuente('%s: no column line before the rows' % nombre)
                columnas = [c.strip() for c in ultima_cabecera.split(separador)]
            campos = [c.strip() for c in linea.split(separador)]
            if len(campos) > len(columnas):
                raise ErrorFuente('%s:%d: %d fields, %d columns' % (nombre, numero, len(campos), len(columnas)))
            campos += [''] * (len(columnas) - len(campos))
            fila = dict(zip(columnas, campos))
            fila['_linea'] = numero
            filas.append(fila)
    return filas


def indice_claves(filas, columna, nombre):
    """key -> 1-based row number; duplicate keys are an error."""
    indice = {}
    for i, fila in enumerate(filas, 1):
        clave = fila[columna]
        if clave in indice:
            raise ErrorFuente('%s: key %r twice' % (nombre, clave))
        indice[clave] = i
    return indice


# ---------------------------------------------------------------------------------------------------------------
# Capacities

def utf8(texto):
    return len(texto.encode('utf-8'))


def latin1(ctx, texto, donde):
    try:
        texto.encode('latin-1')
    except UnicodeEncodeError:
        ctx.error('%s: %r has a character outside Latin-1' % (donde, texto))
        return False
    return True


def comprobar_ancho(ctx, texto, caracteres, octetos, donde):
    """The text must fit in `caracteres` characters and, once converted to UTF-8, in `octetos` bytes."""
    latin1(ctx, texto, donde)
    if caracteres is not None and len(texto) > caracteres:
        ctx.error('%s: %r has %d characters (at most %d)' % (donde, texto, len(texto), caracteres))
    if octetos is not None and utf8(texto) > octetos:
        ctx.error('%s: %r has %d bytes in UTF-8 (at most %d)' % (donde, texto, utf8(texto), octetos))


def lista_por_idioma(ctx, nombre, construir):
    """Builds a per-language file with construir(columna) -> lines; all four copies must have the same length."""
    copias = {}
    for carpeta, columna in IDIOMAS:
        copias[carpeta] = construir(columna)
    largos = {len(v) for v in copias.values()}
    if len(largos) != 1:
        ctx.error('%s: the language copies differ in line count %s' % (nombre, sorted(largos)))
    ctx.idioma[nombre] = copias
    return copias


def lista_textos(ctx, nombre, filas, caracteres, octetos, prefijo=None):
    """The per-language file `nombre` of one translated text a row (the rows' column of each language, counted
    as `nombre` when untranslated), after prefijo(fila) where given; each line within `caracteres`
    characters and `octetos` bytes in UTF-8."""
    def construir(col):
        lineas = []
        for n, fila in enumerate(filas, 1):
            texto = (prefijo(fila) if prefijo else '') + ctx.texto(fila, col, nombre)
            comprobar_ancho(ctx, texto, caracteres, octetos, '%s line %d (%s)' % (nombre, n, col))
            lineas.append(texto)
        return lineas

    return lista_por_idioma(ctx, nombre, construir)


def claves_de(ctx, texto, indice, donde, maximo=None):
    """Numbers of the space-separated keys of a field; an unknown key is an error."""
    numeros = []
    for clave in texto.split():
        if clave not in indice:
            ctx.error('%s: unknown key %r' % (donde, clave))
            continue
        numeros.append(indice[clave])
    if maximo is not None and len(numeros) > maximo:
        ctx.error('%s: %d keys, at most %d' % (donde, len(numeros), maximo))
    return numeros


def linea_contada(valores):
    """A count-prefixed ';' line: k;v1;...;vk."""
    return ';'.join(str(v) for v in [len(valores)] + list(valores))


# ---------------------------------------------------------------------------------------------------------------
# Families, activities, professions

def comprobar_iconos_grupos(ctx, por_linea):
    """Each group row shows a fixed icon: the group must hold the family of that icon."""
    for primera, iconos in ((30, ICONOS_GRUPOS_FP), (40, ICONOS_SECTORES_BASICA)):
        for fila, icono in enumerate(iconos):
            g = por_linea.get(primera + fila)
            if g is None:
                continue
            numeros = [int(g[c]) for c in ('n1', 'n2', 'n3')]
            if icono == ICONO_POR_LUGAR:
                if numeros[0] != 0:
                    ctx.error('grupos_familias.tab line %d: its row shows the map pin of the centres-by-place view,'
                              ' so its first number must be 0' % (primera + fila))
                continue
            if numeros[0] == 0:
                ctx.error('grupos_familias.tab line %d: the centres-by-place row belongs on line 48' % (primera + fila))
                continue
            familia = ICONO_FAMILIA.index(icono) + 1
            if primera + fila == 30 and 1 not in numeros:
                ctx.error('grupos_familias.tab line 30: the windows add the sports teachings (the last header of'
                          ' "fp" and "fp2") to this group, so it must hold Actividades Físicas y Deportivas')
            if familia not in numeros:
                ctx.error('grupos_familias.tab line %d (%s): its row shows the icon of family %d (%s), which is not'
                          ' in the group' % (primera + fila, g['es'], familia, ctx.familias[familia - 1]['es']
                                             if len(ctx.familias) >= familia else '?'))


def construir_familias(ctx):
    familias = leer_tabla('familias.tab')
    grupos = leer_tabla('grupos_familias.tab')
    if len(familias) != 26:
        ctx.error('familias.tab: %d families, 26 expected' % len(familias))
    for n, fila in enumerate(familias, 1):
        if n <= 26 and fila['clave'] != CLAVES_FAMILIA[n - 1]:
            ctx.error('familias.tab: family %d has key %r, %r expected' % (n, fila['clave'], CLAVES_FAMILIA[n - 1]))
    ctx.familias = familias
    por_linea = {}
    for g in grupos:
        por_linea[int(g['linea'])] = g
    if sorted(por_linea) != list(range(30, 39)) + list(range(40, 49)):
        ctx.error('grupos_familias.tab: lines 30..38 and 40..48 expected, found %s' % sorted(por_linea))
    vistas = set()
    for linea, g in por_linea.items():
        for c in ('n1', 'n2', 'n3'):
            v = int(g[c])
            if not 0 <= v <= 26:
                ctx.error('grupos_familias.tab line %d: family %d out of range' % (linea, v))
            if 30 <= linea <= 38 and v:
                if v in vistas:
                    ctx.error('grupos_familias.tab: family %d in two grado superior/medio groups' % v)
                vistas.add(v)
    if 30 in por_linea and vistas != set(range(1, 27)):
        ctx.error('grupos_familias.tab: families missing from lines 30..38: %s' % sorted(set(range(1, 27)) - vistas))
    comprobar_iconos_grupos(ctx, por_linea)
    ctx.grupos_familias = por_linea

    def construir(col):
        lineas = []
        for n, fila in enumerate(familias, 1):
            texto = fila['clave'] + ctx.texto(fila, col, 'familias')
            comprobar_ancho(ctx, texto, 60, 60, 'familias line %d (%s)' % (n, col))
            lineas.append(texto)
        while len(lineas) < 48:
            numero = len(lineas) + 1
            g = por_linea.get(numero)
            if g is None:
                lineas.append('')
                continue
            texto = '%02d%02d%02d%s' % (int(g['n1']), int(g['n2']), int(g['n3']), ctx.texto(g, col, 'familias'))
            comprobar_ancho(ctx, texto, 60, 60, 'familias line %d (%s)' % (numero, col))
            lineas.append(texto)
        return lineas

    lista_por_idioma(ctx, 'familias', construir)


def construir_actividades(ctx):
    filas = leer_tabla('actividades.tab')
    if len(filas) > 30:
        ctx.error('actividades.tab: %d activities, at most 30' % len(filas))
    for fila in filas:
        if len(fila['codigo']) != 4:
            ctx.error('actividades.tab: code %r is not four characters' % fila['codigo'])
    ctx.actividades = indice_claves(filas, 'codigo', 'actividades.tab')

    lista_textos(ctx, 'activida', filas, 60, 60, lambda fila: fila['codigo'] + ' ')


def construir_profesiones(ctx):
    filas = leer_tabla('profesiones.tab')
    if len(filas) > 250:
        ctx.error('profesiones.tab: %d professions, at most 250' % len(filas))
    ctx.profesiones = indice_claves(filas, 'clave', 'profesiones.tab')
    for numero, clave in PROFESIONES_FIJAS.items():
        if ctx.profesiones.get(clave) != numero:
            ctx.error('profesiones.tab: %r must be profession %d (fixed link to the other studies)' % (clave, numero))
    for p, fila in enumerate(filas, 1):
        for c in ('act1', 'act2'):
            if fila[c] and fila[c] not in ctx.actividades:
                ctx.error('profesiones.tab row %d: unknown activity %r' % (p, fila[c]))
        if not fila['act1']:
            ctx.error('profesiones.tab row %d: no first activity' % p)
        for c in ('f1', 'f2'):
            if fila[c] and not (fila[c].isdigit() and 1 <= int(fila[c]) <= 120):
                ctx.error('profesiones.tab row %d: short phrase %r is not a line 1..120' % (p, fila[c]))

    def construir(col):
        lineas = []
        for p, fila in enumerate(filas, 1):
            nombre = ctx.texto(fila, col, 'profesio')
            comprobar_ancho(ctx, nombre, 40, 50, 'profesio line %d (%s)' % (p, col))
            texto = '%-4s %-4s %-40s%3s%3s' % (fila['act1'], fila['act2'], nombre, fila['f1'], fila['f2'])
            lineas.append(texto.rstrip())
        return lineas

    lista_por_idioma(ctx, 'profesio', construir)


# ---------------------------------------------------------------------------------------------------------------
# Areas and FP grado superior

def construir_areas(ctx):
    filas = leer_tabla('areas.tab')
    if len(filas) != 20:
        ctx.error('areas.tab: %d areas, 20 expected' % len(filas))
    ctx.areas = indice_claves(filas, 'clave', 'areas.tab')
    ctx.filas_areas = filas


def construir_fp(ctx):
    requisitos = leer_tabla('requisitos_fp.tab')
    ctx.requisitos = indice_claves(requisitos, 'clave', 'requisitos_fp.tab')
    filas = leer_tabla('fp_titulos.tab')
    titulos = {}
    cabeceras = []
    familia_actual = 0
    visto_b = visto_x = False
    datos = []
    for t, fila in enumerate(filas, 1):
        tipo = fila['tipo']
        donde = 'fp_titulos.tab row %d' % t
        if tipo in ('F', 'FB', 'FX'):
            if visto_x:
                ctx.error('%s: header after the closing header' % donde)
            if tipo == 'F' and not visto_b:
                n = int(fila['clave']) if fila['clave'].isdigit() else 0
                if n != len(cabeceras) + 1:
                    ctx.error('%s: family %d out of order (headers of the first block follow family order)' % (donde, n))
                familia_actual = n
            else:
                if tipo == 'F':
                    pass
                elif tipo == 'FB':
                    if visto_b:
                        ctx.error('%s: a second "-|" header' % donde)
                    visto_b = True
                    if len(cabeceras) != 26:
                        ctx.error('%s: "-|" must follow the 26 family headers' % donde)
                else:
                    visto_x = True
                familia_actual = int(fila['fam'] or 0)
            if fila['fam'] and int(fila['fam']) != familia_actual:
                ctx.error('%s: family column %s differs from the header family' % (donde, fila['fam']))
            cabeceras.append(t)
            datos.append((fila, [0] * 4, [0] * 13, [0] * 6, familia_actual))
            continue
        if tipo != 'T':
            ctx.error('%s: unknown row type %r' % (donde, tipo))
            continue
        if not cabeceras:
            ctx.error('%s: title before the first header' % donde)
        if fila['clave'] in titulos:
            ctx.error('%s: key %r twice' % (donde, fila['clave']))
        titulos[fila['clave']] = t
        areas = claves_de(ctx, fila['areas'], ctx.areas, donde + ' areas', 4)
        for a in areas:
            if not 1 <= a <= 13:
                ctx.error('%s: area %d is not one of 1..13' % (donde, a))
        if not areas:
            ctx.error('%s: no area' % donde)
        req = claves_de(ctx, fila['req'], ctx.requisitos, donde + ' req', 13)
        prof = claves_de(ctx, fila['prof'], ctx.profesiones, donde + ' prof', 6)
        datos.append((fila, (areas + [0] * 4)[:4], (req + [0] * 13)[:13], (prof + [0] * 6)[:6], familia_actual))
    if not visto_x:
        ctx.error('fp_titulos.tab: no closing header ("-!")')
    if len(filas) > 192:
        ctx.error('fp_titulos.tab: %d lines; the text blocks of "asignafp" hold at most 192' % len(filas))
    cabecera_barra = next((t for t, f in enumerate(filas, 1) if f['tipo'] == 'FB'), 0)
    ctx.fp_filas = filas
    ctx.fp_titulos = titulos              # key -> title code (line number)
    ctx.fp_cabeceras = cabeceras          # header line numbers
    ctx.fp_datos = datos

    nombres_familia = {n: f for n, f in enumerate(ctx.familias, 1)}

    def construir(col):
        lineas = []
        for t, fila in enumerate(filas, 1):
            if fila['tipo'] == 'T':
                texto = ctx.texto(fila, col, 'fp')
            else:
                # Every header of the second block carries the bar: the grado superior window lists those
                # headers under the arts group from their second character on.
                marca = {'F': '-|' if cabecera_barra and t > cabecera_barra else '-', 'FB': '-|',
                         'FX': '-!'}[fila['tipo']]
                if fila['clave'].isdigit():
                    nombre = ctx.texto(nombres_familia[int(fila['clave'])], col, 'familias')
                else:
                    nombre = ctx.texto(fila, col, 'fp')
                texto = marca + nombre
            if not texto.strip():
                ctx.error('fp line %d (%s) is empty' % (t, col))
            comprobar_ancho(ctx, texto, 60, 60, 'fp line %d (%s)' % (t, col))
            lineas.append(texto)
        return lineas

    lista_por_idioma(ctx, 'fp', construir)

    lista_textos(ctx, 'reqfp', requisitos, 55, 60)

    # Column 24 = the family of each title, the titles of the second block included ("-|" and after: arts
    # and sports education, whose statistics belong to the family their header names). Headers keep 0.
    # The catalogue lists the titles of the first block by this column and presents the second block
    # through its own notes.
    lineas = []
    for t, (fila, areas, req, prof, familia) in enumerate(datos, 1):
        codigo = familia if fila['tipo'] == 'T' else 0
        lineas.append(';'.join(str(v) for v in areas + req + prof + [codigo]))
    ctx.raiz['datfpsphp'] = lineas


MODULOS_COMUNES = {
    '@FOL': {'es': 'Formación y Orientación Laboral', 'ca': 'Formació i Orientació Laboral',
             'gl': 'Formación e Orientación Laboral', 'eu': 'Laneko Prestakuntza eta Orientabidea'},
    '@EIE': {'es': 'Empresa e Iniciativa Emprendedora', 'ca': 'Empresa i Iniciativa Emprenedora',
             'gl': 'Empresa e Iniciativa Emprendedora', 'eu': 'Enpresa eta Ekimen Sortzailea'},
    '@ING': {'es': 'Inglés', 'ca': 'Anglès', 'gl': 'Inglés', 'eu': 'Ingelesa'},
    '@PRO': {'es': 'Proyecto', 'ca': 'Projecte', 'gl': 'Proxecto', 'eu': 'Proiektua'},
    '@FCT': {'es': 'Formación en Centros de Trabajo', 'ca': 'Formació en Centres de Treball',
             'gl': 'Formación en Centros de Traballo', 'eu': 'Lantokiko Prestakuntza'},
}


def partir_linea(texto, octetos, sangria='   '):
    """Splits a text at blanks into lines of at most `octetos` UTF-8 bytes; continuation lines are indented."""
    lineas = []
    actual = ''
    for palabra in texto.split():
        prueba = (actual + ' ' + palabra) if actual else ((sangria if lineas else '') + palabra)
        if utf8(prueba) > octetos and actual:
            lineas.append(actual)
            actual = sangria + palabra
        else:
            actual = prueba
    if actual:
        lineas.append(actual)
    return lineas


def construir_asignafp(ctx):
    """"asignafp": one block of 26 lines per line of "fp" (the first line of a block is a separator the programme
    drops); block lines 1..5 = the jobs the title prepares for, 6..25 = its modules."""
    modulos = {}
    for fila in leer_tabla('fp_modulos.tab'):
        if fila['titulo'] not in ctx.fp_titulos:
            ctx.error('fp_modulos.tab: unknown title %r' % fila['titulo'])
            continue
        lista = [m.strip() for m in fila['modulos'].split(';') if m.strip()]
        if len(lista) > 20:
            ctx.error('fp_modulos.tab %s: %d modules, at most 20' % (fila['titulo'], len(lista)))
        for m in lista:
            if m.startswith('@') and m not in MODULOS_COMUNES:
                ctx.error('fp_modulos.tab %s: unknown module code %r' % (fila['titulo'], m))
        modulos[fila['titulo']] = lista
    for clave in ctx.fp_titulos:
        if clave not in modulos:
            ctx.error('fp_modulos.tab: no modules for %s' % clave)
    todos = {m for lista in modulos.values() for m in lista}
    traducciones = {}
    for fila in leer_tabla('modulos_traduccion.tab'):
        if fila['es'] not in todos:
            ctx.error('modulos_traduccion.tab: %r is not a module of fp_modulos.tab' % fila['es'])
        if fila['es'] in traducciones:
            ctx.error('modulos_traduccion.tab: %r twice' % fila['es'])
        traducciones[fila['es']] = fila
    profesiones = leer_tabla('profesiones.tab')

    def construir(col):
        lineas = []
        for t, (fila, areas, req, prof, familia) in enumerate(ctx.fp_datos, 1):
            nombre = ctx.idioma['fp'][dict(IDIOMAS_INV)[col]][t - 1]
            bloque = []
            if fila['tipo'] == 'T':
                for p in prof[:5]:
                    if p:
                        bloque.append('- ' + ctx.texto(profesiones[p - 1], col, 'asignafp'))
                bloque = (bloque + [''] * 5)[:5]
                for m in modulos.get(fila['clave'], []):
                    if m in MODULOS_COMUNES:
                        bloque.extend(partir_linea(MODULOS_COMUNES[m][col], 60))
                    else:
                        fila_m = traducciones.get(m, {'es': m})
                        bloque.extend(partir_linea(ctx.texto(fila_m, col, 'asignafp'), 60))
                if len(bloque) > 25:
                    ctx.error('asignafp block %d (%s): %d module lines, at most 20' % (t, col, len(bloque) - 5))
            else:
                bloque.append(nombre.lstrip('-|!'))
            bloque = (bloque + [''] * 25)[:25]
            for i, l in enumerate(bloque, 1):
                comprobar_ancho(ctx, l, 60, 60, 'asignafp block %d line %d (%s)' % (t, i, col))
            lineas.append(('[%d] %s' % (t, nombre))[:60])
            lineas.extend(bloque)
        if len(lineas) > 5000:
            ctx.error('asignafp: %d lines, at most 5000' % len(lineas))
        return lineas

    lista_por_idioma(ctx, 'asignafp', construir)


# ---------------------------------------------------------------------------------------------------------------
# Communities, provinces and the FP centres

def leer_codigos_zona(nombre):
    """Codes of comarcas.tsv / zonas_madrid.tsv: code -> province key of the rows."""
    codigos = {}
    with open(os.path.join(FUENTES_COMUNES, nombre), encoding='utf-8') as f:
        for linea in f:
            if linea.startswith('#') or not linea.strip():
                continue
            campos = linea.rstrip('\r\n').split('\t')
            codigos[campos[1]] = campos[2]
    return codigos


def construir_lugares(ctx):
    comunidades = leer_tabla('comunidades.tab')
    provincias = leer_tabla('provincias.tab')
    if [int(c['num']) for c in comunidades] != list(range(1, 20)):
        ctx.error('comunidades.tab: communities 1..19 in order expected')
    ctx.comunidades = comunidades
    por_codigo = {}
    for p in provincias:
        if p['codigo'] in por_codigo:
            ctx.error('provincias.tab: code %s twice' % p['codigo'])
        por_codigo[p['codigo']] = p
    if sorted(por_codigo) != sorted(COD_PROVINCIA):
        ctx.error('provincias.tab: the codes differ from the programme table: missing %s, unknown %s' % (
            sorted(set(COD_PROVINCIA) - set(por_codigo)), sorted(set(por_codigo) - set(COD_PROVINCIA))))
    ctx.provincias = por_codigo
    if sorted(por_codigo) != sorted(COD_PROVINCIA):
        raise ErrorFuente('provincias.tab: the codes differ from the programme table')

    # "comunida": communities, then the provinces in the order of the programme's code table.
    primera = {}
    for indice, codigo in enumerate(COD_PROVINCIA, 1):
        p = por_codigo.get(codigo)
        if p is None:
            continue
        c = int(p['comunidad'])
        primera.setdefault(c, indice)
    lineas = []
    for c in range(1, 20):
        if c not in primera:
            ctx.error('community %d has no province' % c)
            continue
        # The provinces of a community must be one run of the code table.
        siguiente = primera.get(c + 1, len(COD_PROVINCIA) + 1) if c < 19 else len(COD_PROVINCIA) + 1
        for indice in range(primera[c], siguiente):
            codigo = COD_PROVINCIA[indice - 1]
            if int(por_codigo[codigo]['comunidad']) != c:
                ctx.error('province %s lies in the slots of community %d' % (codigo, c))
        texto = '%02d%s' % (primera[c], comunidades[c - 1]['nombre'])
        comprobar_ancho(ctx, texto, 55, 60, 'comunida line %d' % c)
        lineas.append(texto)
    grupos_comunidad = {}
    for indice, codigo in enumerate(COD_PROVINCIA, 1):
        p = por_codigo[codigo]
        grupos_comunidad.setdefault(int(p['comunidad']), set()).add(codigo[0])
        texto = '%02d%s' % (int(p['comunidad']), p['nombre'])
        comprobar_ancho(ctx, texto, 55, 60, 'comunida province %s' % codigo)
        lineas.append(texto)
    for c, grupos in grupos_comunidad.items():
        if len(grupos) != 1:
            ctx.error('community %d has provinces in place groups %s' % (c, sorted(grupos)))
    ctx.raiz['comunida'] = lineas

    lineas = []
    for c in comunidades:
        web = c['web']
        if web.startswith('http'):
            ctx.error('comunidades.tab: %s: the address is written without "http://"' % c['nombre'])
        comprobar_ancho(ctx, web, 60, 60, 'comuint %s' % c['nombre'])
        lineas.append('%-14s%s' % (c['nombre'][:13], web))
    ctx.raiz['comuint'] = lineas

    construir_centros(ctx)


def orden_centros():
    """The centres in place-list order: {group digit: [row dict, ...]} (row r of the list = line r of "lu<g>").

    The grado medio and básica tables built elsewhere use the same order through this function."""
    provincias = leer_tabla('provincias.tab')
    centros = leer_tabla('centros.tab')
    orden = {}
    por_provincia = {}
    for c in centros:
        por_provincia.setdefault(c['provincia'], []).append(c)
    for p in provincias:
        orden.setdefault(p['codigo'][0], []).extend(por_provincia.get(p['codigo'], []))
    return orden


def construir_centros(ctx):
    centros = leer_tabla('centros.tab')
    comarcas = leer_codigos_zona('comarcas.tsv')
    zonas = leer_codigos_zona('zonas_madrid.tsv')
    for c in centros:
        if c['provincia'] not in ctx.provincias:
            ctx.error('centros.tab row %d: unknown province %r' % (c['_linea'], c['provincia']))
    # Rows of one province must be together in the table, and rows of one locality together in the province.
    vistas = []
    for c in centros:
        if not vistas or vistas[-1] != c['provincia']:
            if c['provincia'] in vistas:
                ctx.error('centros.tab row %d: province %s split in two runs' % (c['_linea'], c['provincia']))
            vistas.append(c['provincia'])
    orden = orden_centros()
    ctx.centros = orden
    claves_titulo = ctx.fp_titulos
    ctx.raiz['datluggsphp'] = []
    for grupo in '1234':
        lineas = []
        filas = orden.get(grupo, [])
        if len(filas) > 1100:
            ctx.error('lu%s: %d lines, at most 1100' % (grupo, len(filas)))
        localidades_vistas = {}
        anterior = None
        for r, c in enumerate(filas, 1):
            codigo = c['provincia']
            clave = codigo[1]
            donde = 'lu%s line %d (%s, %s)' % (grupo, r, c['localidad'], c['centro'])
            zona = c['zona']
            con_zona = (grupo == '4' and ctx.provincias[codigo]['comunidad'] == '9') or \
                       (grupo == '2' and ctx.provincias[codigo]['comunidad'] == '13')
            if con_zona:
                tabla = comarcas if grupo == '4' else zonas
                base = {'A': '5'} if grupo == '4' else {'H': '8'}
                if zona not in tabla:
                    ctx.error('%s: zone code %r is not in %s' % (donde, zona, 'comarcas.tsv' if grupo == '4'
                                                                 else 'zonas_madrid.tsv'))
                elif tabla[zona] != clave or zona[0] != base.get(clave, clave):
                    ctx.error('%s: zone code %r belongs to province key %s' % (donde, zona, tabla[zona]))
                ancho_nombre = 26
            else:
                if zona:
                    ctx.error('%s: a zone code outside Catalonia and Madrid' % donde)
                ancho_nombre = 27
            comprobar_ancho(ctx, c['localidad'], 16, None, donde + ' locality')
            comprobar_ancho(ctx, c['centro'], ancho_nombre, None, donde + ' centre')
            comprobar_ancho(ctx, c['tipo'], 9, None, donde + ' second field')
            if any(ch.isdigit() for ch in c['tipo']):
                ctx.error('%s: the second field holds the kind of centre, not a number' % donde)
            # 1 key, 2..18 locality, 19..44 (45) centre, 45 comarca or zone character, 46..54 kind of centre
            texto = (clave + '%-17s%s' % (c['localidad'], c['centro'])).ljust(44 if con_zona else 45)
            if con_zona:
                texto += zona[1:2] or ' '
            texto += '%-9s' % c['tipo']
            if len(texto) != 54:
                ctx.error('%s: line of %d characters' % (donde, len(texto)))
            comprobar_ancho(ctx, texto, 60, 60, donde)
            # localities of one province adjacent (compared as the programme compares them)
            ancho_loc = 35 if (grupo + clave) in ('1J', '2H', '2G', '3G', '3E', '41', '45', '4A') else 17
            loc = (codigo, texto[1:1 + ancho_loc])
            # There the locality list shows those 35 characters, that is the first 18 of the centre name: the
            # whole name fits them, so that no row ends in a piece of a name.
            if ancho_loc == 35 and len(c['centro']) > ancho_loc - 17:
                ctx.error('%s: the locality list shows %r, a centre name cut after %d characters'
                          % (donde, texto[1:1 + ancho_loc], ancho_loc - 17))
            if loc != anterior and loc in localidades_vistas:
                ctx.error('%s: locality not adjacent to its other lines' % donde)
            localidades_vistas[loc] = r
            anterior = loc
            lineas.append(texto)
            codigos = claves_de(ctx, c['gs'], claves_titulo, donde + ' gs', 25)
            if len(set(codigos)) != len(codigos):
                ctx.error('%s: a title twice' % donde)
            ctx.raiz['datluggsphp'].append(linea_contada(codigos))
        ctx.raiz['lu' + grupo] = lineas
        comprobar_orden_zonas(ctx, grupo, lineas)


def comprobar_orden_zonas(ctx, grupo, lineas):
    """Catalonia last in lu4, starting with key 5 or A; Madrid contiguous in lu2, starting with 8 or H and followed
    directly by the first key D line (the programme derives the comarca and zone ranges from these keys)."""
    claves = [l[0] for l in lineas]
    if grupo == '4':
        cat = [i for i, k in enumerate(claves) if k in '5A6789']
        if cat:
            if claves[cat[0]] not in '5A':
                ctx.error('lu4: Catalonia must begin with a key 5 or A line')
            if cat != list(range(cat[0], len(claves))):
                ctx.error('lu4: the Catalonia lines must be the last lines')
    if grupo == '2':
        mad = [i for i, k in enumerate(claves) if k in '8H9ABC']
        if mad:
            if claves[mad[0]] not in '8H':
                ctx.error('lu2: Madrid must begin with a key 8 or H line')
            if mad != list(range(mad[0], mad[-1] + 1)):
                ctx.error('lu2: the Madrid lines must be contiguous')
            primera_d = claves.index('D') if 'D' in claves else None
            if primera_d != mad[-1] + 1:
                ctx.error('lu2: the first key D line must follow the last Madrid line')


# ---------------------------------------------------------------------------------------------------------------
# Itineraries and questionnaires

def construir_itinerar(ctx):
    textos = {int(f['linea']): f for f in leer_tabla('itinerar_textos.tab')}
    if sorted(textos) != list(range(21, 60)):
        ctx.error('itinerar_textos.tab: lines 21..59 expected')

    def construir(col):
        lineas = []
        cabezas = {}
        for a, fila in enumerate(ctx.filas_areas, 1):
            texto = ctx.texto(fila, col, 'itinerar')
            # the questionnaire ranking shows 45 characters of the name and its index right after them, so a
            # ranked name leaves the 45th blank; the second load keeps 54
            comprobar_ancho(ctx, texto, 44 if a <= 13 else 54, 60, 'itinerar line %d (%s)' % (a, col))
            if a <= 13:
                cabeza = texto[:20]
                if cabeza in cabezas:
                    ctx.error('itinerar (%s): areas %d and %d begin with the same 20 characters' % (
                        col, cabezas[cabeza], a))
                cabezas[cabeza] = a
            lineas.append(texto)
        for numero in range(21, 60):
            fila = textos.get(numero, {})
            texto = ctx.texto(fila, col, 'itinerar') if fila else ''
            # the itineraries window reads "itinerar" 54 characters wide
            comprobar_ancho(ctx, texto, 54, 35 if 21 <= numero <= 27 else 60,
                            'itinerar line %d (%s)' % (numero, col))
            lineas.append(texto)
        # A recommendation joins M7 + " o " + M6 or M4 + " o " + M3 on a 60-byte result line after six
        # spaces and, for the second one, an "also" text of up to 11 bytes and a space.
        for a, b in ((27, 26), (24, 23)):
            if utf8(lineas[a - 1]) + utf8(lineas[b - 1]) > 39:
                ctx.error('itinerar lines %d and %d (%s): together more than 39 bytes in UTF-8' % (a, b, col))
        return lineas

    lista_por_idioma(ctx, 'itinerar', construir)


def filas_por_area(ctx, filas, nombre, maximo_area):
    """Rows 1..maximo_area of a questionnaire table: the row numbers listed under each area key."""
    filas_area = [[] for _ in range(maximo_area)]
    for n, fila in enumerate(filas, 1):
        for clave in fila['areas'].split():
            a = ctx.areas.get(clave)
            if a is None or a > maximo_area:
                ctx.error('%s row %d: %r is not one of areas 1..%d' % (nombre, n, clave, maximo_area))
                continue
            filas_area[a - 1].append(n)
    return filas_area


def construir_cuestionarios(ctx):
    preguntas = leer_tabla('cuestiones.tab')
    if len(preguntas) > 255:
        ctx.error('cuestiones.tab: %d questions, at most 255 (byte values of "cuestioeso")' % len(preguntas))
    if len(preguntas) < 35:
        ctx.error('cuestiones.tab: the short test needs 35 questions')
    por_area = [[] for _ in range(20)]
    for q, fila in enumerate(preguntas, 1):
        donde = 'cuestiones.tab row %d' % q
        if fila['peso'] not in list('0123456789') or fila['tipo'] not in list('0123456789'):
            ctx.error('%s: weight class and answer type are single digits' % donde)
        a = ctx.areas.get(fila['area'])
        if a is None:
            ctx.error('%s: unknown area %r' % (donde, fila['area']))
            continue
        if 14 <= a <= 19 and q > 35:
            ctx.error('%s: a study-habit question must be one of the 35 of the short test' % donde)
        por_area[a - 1].append(q)
    lineas = []
    for a, lista in enumerate(por_area, 1):
        if len(lista) > 50:
            ctx.error('cuestioeso row %d: %d questions, at most 50' % (a, len(lista)))
        lineas.append(linea_contada(lista))
    ctx.raiz['cuestioeso'] = lineas

    def construir_cuestion(col):
        lineas = []
        for q, fila in enumerate(preguntas, 1):
            texto = ctx.texto(fila, col, 'cuestion')
            comprobar_ancho(ctx, texto, 48, None, 'cuestion line %d (%s)' % (q, col))
            linea = fila['peso'] + fila['tipo'] + texto
            comprobar_ancho(ctx, linea, 50, 60, 'cuestion line %d (%s)' % (q, col))
            lineas.append(linea)
        return lineas

    lista_por_idioma(ctx, 'cuestion', construir_cuestion)

    for nombre, tabla, fichero, cuestionario, minimo in (
            ('cualidades.tab', 'cualidad', 'cualidad', 'cuestiocua', 80),
            ('intereses.tab', 'interes', 'interes', 'cuestioint', 50)):
        filas = leer_tabla(nombre)
        if len(filas) < minimo:
            ctx.error('%s: %d rows, at least %d' % (nombre, len(filas), minimo))
        if len(filas) > 255:
            ctx.error('%s: %d rows, at most 255' % (nombre, len(filas)))
        por_itinerario = filas_por_area(ctx, filas, nombre, 12)
        lineas = []
        for i, lista in enumerate(por_itinerario, 1):
            if not lista:
                ctx.error('%s: itinerary %d has no rows' % (cuestionario, i))
            if len(lista) > 50:
                ctx.error('%s row %d: %d values, at most 50' % (cuestionario, i, len(lista)))
            lineas.append(linea_contada(lista))
        ctx.raiz[cuestionario] = lineas

        lista_textos(ctx, fichero, filas, 60, 60)


# ---------------------------------------------------------------------------------------------------------------
# University degrees, universities, double degrees

# Subjects that the programme names by number in its fixed per-branch lists.
MATERIAS_FIJAS = {3: 'biologia', 7: 'dibujo_tec', 9: 'economia', 11: 'quimica', 12: 'geografia', 18: 'filosofia',
                  19: 'mates', 20: 'mates_ccss', 21: 'fisica'}

# What each subject was in the 2018/19 university entrance exam (materias.tab column `fase`): a common subject of
# the compulsory phase ("general"), the core subject of a modality ("modalidad"), a core option subject of a
# modality ("opcion"), a foreign language other than the compulsory phase's ("lengua", examined in the voluntary
# phase where a community did) or a specific subject that the voluntary phase did not examine ("especifica").
# Only the second, third and fourth can weight for admission.
FASES_MATERIA = ('general', 'modalidad', 'opcion', 'lengua', 'especifica')
FASES_QUE_PONDERAN = ('modalidad', 'opcion', 'lengua')


def materias_que_ponderan(ctx, materias):
    """Keys of the subjects of materias.tab that can weight in the voluntary phase; an unknown `fase` is an error."""
    claves = set()
    for m in materias:
        if m['fase'] not in FASES_MATERIA:
            ctx.error('materias.tab %s: fase %r is not one of %s' % (m['clave'], m['fase'], ', '.join(FASES_MATERIA)))
        elif m['fase'] in FASES_QUE_PONDERAN:
            claves.add(m['clave'])
    return claves

RAMAS = {
    'es': ('Artes y Humanidades', 'Ciencias', 'Ciencias Sociales y Jurídicas', 'Ingeniería y Arquitectura',
           'Ciencias de la Salud'),
    'ca': ('Arts i Humanitats', 'Ciències', 'Ciències Socials i Jurídiques', 'Enginyeria i Arquitectura',
           'Ciències de la Salut'),
    'gl': ('Artes e Humanidades', 'Ciencias', 'Ciencias Sociais e Xurídicas', 'Enxeñaría e Arquitectura',
           'Ciencias da Saúde'),
    'eu': ('Arte eta Humanitateak', 'Zientziak', 'Gizarte eta Lege Zientziak', 'Ingeniaritza eta Arkitektura',
           'Osasun Zientziak'),
}

# Section words of the degree profiles (the profile view highlights the Castilian, Catalan and Galician ones).
ROTULOS_GRADO = {
    'es': {'rama': 'Rama de conocimiento', 'plan': 'Plan de Estudios', 'creditos': '%d créditos ECTS en %d cursos.',
           'perfil': 'Perfil del Alumno', 'itinerarios': 'Itinerarios', 'materias': 'Asignaturas recomendadas',
           'prueba': 'Puede requerir una prueba específica de acceso.', 'salidas': 'Salidas Profesionales',
           'oferta': 'Se imparte en %d universidades (datos de muestra).'},
    'ca': {'rama': 'Branca de coneixement', 'plan': "Pla d'estudis", 'creditos': '%d crèdits ECTS en %d cursos.',
           'perfil': "Perfil de l'alumne", 'itinerarios': 'Itineraris', 'materias': 'Assignatures recomanades',
           'prueba': "Pot requerir una prova específica d'accés.", 'salidas': 'Sortides professionals',
           'oferta': "S'imparteix a %d universitats (dades de mostra)."},
    'gl': {'rama': 'Rama de coñecemento', 'plan': 'Plan de estudos', 'creditos': '%d créditos ECTS en %d cursos.',
           'perfil': 'Perfil do alumno', 'itinerarios': 'Itinerarios', 'materias': 'Materias recomendadas',
           'prueba': 'Pode requirir unha proba específica de acceso.', 'salidas': 'Saídas profesionais',
           'oferta': 'Impártese en %d universidades (datos de mostra).'},
    'eu': {'rama': 'Ezagutza-adarra', 'plan': 'Ikasketa-plana', 'creditos': '%d ECTS kreditu, %d ikasturtetan.',
           'perfil': 'Ikaslearen profila', 'itinerarios': 'Ibilbideak', 'materias': 'Gomendatutako irakasgaiak',
           'prueba': 'Sarbide-proba espezifikoa eska dezake.', 'salidas': 'Lan-irteerak',
           'oferta': '%d unibertsitatetan ematen da (lagin-datuak).'},
}


def orden_alfabetico(texto):
    """Sort key of a Castilian name: letters without accents, case ignored (ñ after n)."""
    plano = ''.join(c for c in unicodedata.normalize('NFD', texto.replace('ñ', 'n~').replace('Ñ', 'N~'))
                    if not unicodedata.combining(c))
    return (plano.casefold(), texto)


# Offers that cannot exist. The offers are sample content, but a student reads them as facts: no degree at a
# university that cannot teach it. Online universities publish no cut-off mark.
UNIVERSIDADES_EN_LINEA = {'uoc', 'uned', 'unir', 'udima', 'viu', 'ui1'}
# Universities with a school of architecture.
ESCUELAS_ARQUITECTURA = {'us', 'ugr', 'uma', 'upm', 'upc', 'upv', 'ua', 'uva', 'unav', 'ehu', 'udc', 'ulpgc',
                         'uclm', 'unizar', 'uah', 'urjc', 'uem', 'ceu', 'nebrija', 'ucam', 'uax', 'url', 'uic',
                         'uchceu', 'ucjc', 'upct', 'urv', 'usj', 'ie'}
# Universities by the sea with a nautical or naval school.
ESCUELAS_NAUTICAS = {'uca', 'udc', 'ull', 'upc', 'ehu', 'unican', 'uniovi'}
OFERTA_SOLO_EN = {
    'ing_naval_oceanica': {'udc'},
    'ing_naval': ESCUELAS_NAUTICAS | {'upm', 'upct'},
    'nautica': ESCUELAS_NAUTICAS,
    'marina': ESCUELAS_NAUTICAS,
    'ing_maritima': ESCUELAS_NAUTICAS,
    'arquitectura': ESCUELAS_ARQUITECTURA,
    # Degree names that belong to one university.
    'biomedicina': {'us'},
    'matematica_computacional': {'uji'},
    'ing_inf_servicios': {'uva'},
    'ing_inf_ti': {'uniovi'},
    'literatura_comparada': {'ucm'},
    'ing_electronica_robotica': {'uma'},
    # Theology: church universities only, never a public one.
    'teologia': {'upsa', 'comillas', 'unav', 'deusto', 'ucv'},
}
OFERTA_NUNCA_EN = {
    # Universities without a faculty of pharmacy.
    'farmacia': {'uca', 'loyola', 'ubu', 'uva', 'uemc', 'upf', 'urv', 'unex', 'uvigo', 'uc3m', 'ua'},
    'enfermeria': {'ie', 'mondragon'},
    'fisioterapia': {'ie', 'mondragon'},
    'maestro_infantil': {'uned'},
    'maestro_primaria': {'uned'},
    'derecho': {'mondragon'},
    # Universities without a faculty of fine arts.
    'bellas_artes': {'uca', 'uco', 'unex', 'upc', 'upm'},
}


def comprobar_oferta_posible(ctx, grado, clave_uni, nota, donde):
    """Refuses an offer that cannot exist (see OFERTA_SOLO_EN, OFERTA_NUNCA_EN) and a cut-off mark at an online
    university."""
    if grado in OFERTA_SOLO_EN and clave_uni not in OFERTA_SOLO_EN[grado]:
        ctx.error('%s: %s cannot offer this degree' % (donde, clave_uni))
    if clave_uni in OFERTA_NUNCA_EN.get(grado, ()):
        ctx.error('%s: %s cannot offer this degree' % (donde, clave_uni))
    if clave_uni in UNIVERSIDADES_EN_LINEA and nota != '-':
        ctx.error('%s: %s is an online university and publishes no cut-off mark: "-"' % (donde, clave_uni))


def nota_decimas(ctx, texto, donde):
    if texto == '-':
        return 10
    try:
        entero, _, decimal = texto.partition('.')
        valor = int(entero) * 10 + (int(decimal) if decimal else 0)
        if len(decimal) > 1:
            raise ValueError
    except ValueError:
        ctx.error('%s: cut-off mark %r is not a number with one decimal or "-"' % (donde, texto))
        return 10
    if not 50 <= valor <= 139:
        ctx.error('%s: cut-off mark %s outside 5.0..13.9' % (donde, texto))
    return valor


def construir_grados(ctx):
    materias = leer_tabla('materias.tab')
    if len(materias) > 30:
        ctx.error('materias.tab: %d subjects, at most 30 (only 1..30 can be marked)' % len(materias))
    ctx.materias = indice_claves(materias, 'clave', 'materias.tab')
    ponderan = materias_que_ponderan(ctx, materias)
    for numero, clave in MATERIAS_FIJAS.items():
        if ctx.materias.get(clave) != numero:
            ctx.error('materias.tab: %r must be subject %d (fixed subject lists of the programme)' % (clave, numero))
        if clave not in ponderan:
            ctx.error('materias.tab: %r is in the fixed lists of subjects that weight, so it must weight' % clave)

    # the requirements view writes a subject after "<  " on a list line of 60 bytes
    lista_textos(ctx, 'materiasp', materias, 57, 57)

    grupos = leer_tabla('grupos_grados.tab')
    ctx.grupos_grados = indice_claves(grupos, 'clave', 'grupos_grados.tab')
    if len(grupos) > 100:
        ctx.error('grupos_grados.tab: %d groups, at most 100' % len(grupos))

    lista_textos(ctx, 'carreranb', grupos, 60, 60)

    # Alphabetical order of the Castilian names: the programme's alphabetical tree shows "carreran" in file order
    # when the interface is Castilian.
    grados = sorted(leer_tabla('grados.tab'), key=lambda f: orden_alfabetico(f['es']))
    if len(grados) > 350:
        ctx.error('grados.tab: %d degrees, at most 350' % len(grados))
    ctx.grados = indice_claves(grados, 'clave', 'grados.tab')
    ctx.filas_grados = grados
    ramas_usadas = set()
    datos = []
    for d, fila in enumerate(grados, 1):
        donde = 'grados.tab %s' % fila['clave']
        rama = int(fila['rama']) if fila['rama'].isdigit() else 0
        if not 1 <= rama <= 5:
            ctx.error('%s: branch %r is not 1..5' % (donde, fila['rama']))
        ramas_usadas.add(rama)
        grupo = ctx.grupos_grados.get(fila['grupo'], 0) if fila['grupo'] else 0
        if fila['grupo'] and not grupo:
            ctx.error('%s: unknown group %r' % (donde, fila['grupo']))
        itinerarios = claves_de(ctx, fila['it'], ctx.areas, donde + ' it', 2)
        # two different itineraries: the itinerary tree lists a degree twice under one heading otherwise
        if len(itinerarios) != 2 or itinerarios[0] == itinerarios[1] or not all(1 <= i <= 12 for i in itinerarios):
            ctx.error('%s: two different itineraries among areas 1..12 expected' % donde)
            itinerarios = (itinerarios + [1, 2])[:2]
        profesiones = claves_de(ctx, fila['prof'], ctx.profesiones, donde + ' prof', 4)
        familia = int(fila['fam']) if fila['fam'].isdigit() else 0
        if not 1 <= familia <= 26:
            ctx.error('%s: family %r is not 1..26' % (donde, fila['fam']))
        asignaturas = []
        partes = fila['mat'].split()
        for i, clave in enumerate(partes):
            if clave == '50':
                if i != len(partes) - 1:
                    ctx.error('%s: the remark 50 must come last' % donde)
                asignaturas.append(50)
            elif clave in ctx.materias:
                asignaturas.append(ctx.materias[clave])
                if clave not in ponderan:
                    ctx.error('%s: %r does not weight in the voluntary phase of the entrance exam (only core modality '
                              'and core option subjects and a foreign language other than the compulsory phase\'s)'
                              % (donde, clave))
            else:
                ctx.error('%s: unknown subject %r' % (donde, clave))
        if len(asignaturas) > 4:
            ctx.error('%s: at most 4 subjects' % donde)
        codigo = d
        comprobar_ancho(ctx, fila['es'], 60, 60, donde)
        datos.append([rama, grupo] + itinerarios + (profesiones + [0] * 4)[:4] + [familia, codigo] +
                     (asignaturas + [0] * 4)[:4])
    if ramas_usadas != {1, 2, 3, 4, 5}:
        ctx.error('grados.tab: every branch 1..5 needs degrees')
    ctx.codigos_grado = {fila['clave']: d for d, fila in enumerate(grados, 1)}
    ctx.raiz['datgradosphp'] = [';'.join(str(v) for v in fila) for fila in datos]

    lista_textos(ctx, 'carreran', grados, 60, 60)

    # universities
    universidades = leer_tabla('universidades.tab')
    ctx.universidades = indice_claves(universidades, 'clave', 'universidades.tab')
    if len(universidades) > 200:
        ctx.error('universidades.tab: %d universities, at most 200 (double-degree groups)' % len(universidades))
    por_comunidad = {}
    lineas = []
    for u, fila in enumerate(universidades, 1):
        donde = 'universidades.tab %s' % fila['clave']
        c = int(fila['comunidad']) if fila['comunidad'].isdigit() else 0
        if not 1 <= c <= 19:
            ctx.error('%s: community %r is not 1..19' % (donde, fila['comunidad']))
        por_comunidad[c] = por_comunidad.get(c, 0) + 1
        comprobar_ancho(ctx, fila['nombre'], 35, 60, donde + ' name')
        if fila['web'].startswith('http') or fila['web'].startswith('www.'):
            ctx.error('%s: the address is written without "http://www."' % donde)
        comprobar_ancho(ctx, fila['web'], 100, 60, donde + ' address')
        lineas.append('%02d%-35s%s' % (c, fila['nombre'], fila['web']))
    for c, n in por_comunidad.items():
        if n > 40:
            ctx.error('community %d has %d universities, at most 40' % (c, n))
    ctx.raiz['lugar'] = lineas

    # local names
    variantes = leer_tabla('variantes_grados.tab')
    ctx.variantes = indice_claves(variantes, 'clave', 'variantes_grados.tab')
    if len(variantes) > 255:
        ctx.error('variantes_grados.tab: %d local names, at most 255' % len(variantes))
    for fila in variantes:
        if fila['grado'] not in ctx.grados:
            ctx.error('variantes_grados.tab %s: unknown degree %r' % (fila['clave'], fila['grado']))

    lista_textos(ctx, 'carrenue', variantes, 60, 120)

    # offers and cut-off marks
    oferta = {}
    for fila in leer_tabla('oferta_grados.tab'):
        donde = 'oferta_grados.tab %s' % fila['grado']
        if fila['grado'] not in ctx.grados:
            ctx.error('%s: unknown degree' % donde)
            continue
        if fila['grado'] in oferta:
            ctx.error('%s: degree twice' % donde)
        entradas = []
        vistas = set()
        for entrada in fila['oferta'].split():
            partes = entrada.split('/')
            if len(partes) not in (2, 3):
                ctx.error('%s: entry %r is not university/mark[/local name]' % (donde, entrada))
                continue
            uni = ctx.universidades.get(partes[0])
            if uni is None:
                ctx.error('%s: unknown university %r' % (donde, partes[0]))
                continue
            if uni in vistas:
                ctx.error('%s: university %s twice' % (donde, partes[0]))
            vistas.add(uni)
            comprobar_oferta_posible(ctx, fila['grado'], partes[0], partes[1], donde)
            nota = nota_decimas(ctx, partes[1], donde)
            variante = 0
            if len(partes) == 3 and partes[2]:
                variante = ctx.variantes.get(partes[2], 0)
                if not variante:
                    ctx.error('%s: unknown local name %r' % (donde, partes[2]))
                elif variantes[variante - 1]['grado'] != fila['grado']:
                    ctx.error('%s: local name %r belongs to another degree' % (donde, partes[2]))
            if uni > 255 or variante > 255:
                ctx.error('%s: values above 255 do not fit the byte tables' % donde)
            entradas.append((uni, nota, variante))
        if len(entradas) > 100:
            ctx.error('%s: %d universities, at most 100' % (donde, len(entradas)))
        oferta[fila['grado']] = entradas
    bloques = ([], [], [])
    for fila in grados:
        entradas = oferta.get(fila['clave'], [])
        for b in range(3):
            bloques[b].append(linea_contada([e[b] for e in entradas]))
    ctx.oferta = oferta
    ctx.raiz['datcarnphp'] = bloques[0] + bloques[1] + bloques[2]

    # double degrees: one group per university, in "lugar" order
    miembros = {}
    for fila in leer_tabla('dobles.tab'):
        donde = 'dobles.tab %s %s+%s' % (fila['universidad'], fila['grado1'], fila['grado2'])
        u = ctx.universidades.get(fila['universidad'])
        if u is None:
            ctx.error('%s: unknown university' % donde)
            continue
        codigos = []
        for c in ('grado1', 'grado2'):
            if fila[c] not in ctx.codigos_grado:
                ctx.error('%s: unknown degree %r' % (donde, fila[c]))
                codigos.append(0)
                continue
            if u not in [e[0] for e in oferta.get(fila[c], [])]:
                ctx.error('%s: the university does not offer %s' % (donde, fila[c]))
            codigos.append(ctx.codigos_grado[fila[c]])
        comprobar_ancho(ctx, fila['nota'], 4, 4, donde + ' note')
        miembros.setdefault(u, []).append((codigos[0], codigos[1], fila['nota']))
    lineas = []
    for u, fila in enumerate(universidades, 1):
        nombre = fila['nombre']
        comprobar_ancho(ctx, nombre, 35, 40, 'dobles group %d' % u)
        lineas.append('%02d%s' % (int(fila['comunidad']), nombre))
        lista = miembros.get(u, [])
        if len(lista) > 50:
            ctx.error('dobles group %d: %d members, at most 50' % (u, len(lista)))
        for a, b, nota in lista:
            lineas.append('    %3d%3d%-4s' % (a, b, nota))
    ctx.raiz['dobles'] = lineas

    construir_perfiles(ctx, grados, datos, oferta)


def construir_perfiles(ctx, grados, datos, oferta):
    """"grados.txt": one block per degree, keyed by "<<" + its code in three characters."""
    materias = leer_tabla('materias.tab')
    profesiones = leer_tabla('profesiones.tab')

    def construir(col):
        r = ROTULOS_GRADO[col]
        lineas = []
        for d, fila in enumerate(grados, 1):
            dat = datos[d - 1]
            codigo = dat[9]
            nombre = ctx.texto(fila, col, 'grados.txt')
            lineas.append('<<%3d  %s' % (codigo, fila['clave']))
            lineas.append('')
            lineas.append(nombre)
            lineas.append('%s: %s' % (r['rama'], RAMAS[col][dat[0] - 1]))
            lineas.append('')
            ects = int(fila['ects'] or 240)
            lineas.append(r['plan'] + ':')
            lineas.append('  ' + r['creditos'] % (ects, ects // 60))
            lineas.append('')
            lineas.append(r['perfil'] + ':')
            its = []
            for i in dat[2:4]:
                if i not in its:
                    its.append(i)
            lineas.append('  %s:' % r['itinerarios'])
            for i in its:
                lineas.append('   - ' + ctx.texto(ctx.filas_areas[i - 1], col, 'itinerar'))
            asignaturas = [m for m in dat[10:14] if m]
            if any(m != 50 for m in asignaturas):
                lineas.append('  %s:' % r['materias'])
                for m in asignaturas:
                    if m != 50:
                        lineas.append('   - ' + ctx.texto(materias[m - 1], col, 'materiasp'))
            if 50 in asignaturas:
                lineas.append('  ' + r['prueba'])
            lineas.append('')
            lineas.append(r['salidas'] + ':')
            for p in dat[4:8]:
                if p:
                    lineas.append('   - ' + ctx.texto(profesiones[p - 1], col, 'profesio'))
            lineas.append('')
            lineas.append(r['oferta'] % len(oferta.get(fila['clave'], [])))
            lineas.append('')
        lineas.append('<<fin')
        for i, l in enumerate(lineas, 1):
            comprobar_ancho(ctx, l, 100, None, 'grados.txt line %d (%s)' % (i, col))
        return lineas

    lista_por_idioma(ctx, 'grados.txt', construir)


# ---------------------------------------------------------------------------------------------------------------
# Other studies and master's degrees

# Rows of the other-studies menu that the programme names by number.
OTROS_FIJOS = {3: 'centros_deportivos', 5: 'musica_prof', 6: 'danza_prof', 7: 'arte_dramatico', 8: 'musica_sup',
               9: 'danza_sup', 23: 'pilotos'}
PREFIJOS_OTROS = {'T': '-', 'X': '   ', 'P1': '  1', 'P2': '  2', 'P3': '  3', 'I': ''}


def leer_bloques(nombre):
    """Blocks of a text file: "== key" starts a block; "#" lines before the first block are comments.
    Returns None when the file does not exist."""
    ruta = os.path.join(FUENTES, nombre)
    if not os.path.exists(ruta):
        return None
    bloques = {}
    actual = None
    with open(ruta, encoding='utf-8') as f:
        for linea in f:
            linea = linea.rstrip('\r\n')
            if linea.startswith('== '):
                actual = linea[3:].strip()
                if actual in bloques:
                    raise ErrorFuente('%s: block %r twice' % (nombre, actual))
                bloques[actual] = []
            elif actual is None:
                if linea.strip() and not linea.startswith('#'):
                    raise ErrorFuente('%s: text before the first "== key" line' % nombre)
            else:
                bloques[actual].append(linea)
    for clave in bloques:
        while bloques[clave] and not bloques[clave][-1].strip():
            bloques[clave].pop()
    return bloques


def leer_texto(nombre):
    ruta = os.path.join(FUENTES, nombre)
    if not os.path.exists(ruta):
        return None
    with open(ruta, encoding='utf-8') as f:
        return [l.rstrip('\r\n') for l in f]


def construir_otros(ctx):
    filas = leer_tabla('otros.tab')
    claves = indice_claves(filas, 'clave', 'otros.tab')
    if len(filas) > 49:
        ctx.error('otros.tab: %d rows; "asignaot" holds the blocks of at most 49' % len(filas))
    for numero, clave in OTROS_FIJOS.items():
        if claves.get(clave) != numero:
            ctx.error('otros.tab: %r must be row %d (fixed links of the programme)' % (clave, numero))
    for fila in filas:
        if fila['tipo'] not in PREFIJOS_OTROS:
            ctx.error('otros.tab %s: unknown row type %r' % (fila['clave'], fila['tipo']))

    def construir(col):
        lineas = []
        for n, fila in enumerate(filas, 1):
            texto = PREFIJOS_OTROS.get(fila['tipo'], '') + ctx.texto(fila, col, 'otros')
            if fila['tipo'] == 'I' and (texto.startswith('-') or texto[:3] in ('   ', '  1', '  2', '  3')):
                ctx.error('otros line %d (%s): an item row must not begin like a heading or a text row' % (n, col))
            comprobar_ancho(ctx, texto, 55, 60, 'otros line %d (%s)' % (n, col))
            lineas.append(texto)
        return lineas

    lista_por_idioma(ctx, 'otros', construir)

    base = leer_bloques('otros_textos.es.txt') or {}
    for clave in base:
        if clave not in claves:
            ctx.error('otros_textos.es.txt: block %r has no row in otros.tab' % clave)

    def construir_bloques(col):
        propios = leer_bloques('otros_textos.%s.txt' % col) if col != 'es' else base
        lineas = []
        for n, fila in enumerate(filas, 1):
            texto = None
            if propios is not None:
                texto = propios.get(fila['clave'])
            if texto is None:
                texto = base.get(fila['clave'], [])
                if texto and col != 'es':
                    ctx.sin_traducir[('asignaot', col)] = ctx.sin_traducir.get(('asignaot', col), 0) + len(texto)
            if len(texto) > 50:
                ctx.error('asignaot block %d (%s): %d lines, at most 50' % (n, col, len(texto)))
            for i, l in enumerate(texto, 1):
                comprobar_ancho(ctx, l, 60, 60, 'asignaot block %d line %d (%s)' % (n, i, col))
                if i < len(texto) and not l[:16].strip() and not texto[i][:16].strip():
                    ctx.error('asignaot block %d (%s): two blank lines end the text at line %d' % (n, col, i))
            lineas.append('[%d] %s' % (n, fila['clave']))
            lineas.extend((texto + [''] * 50)[:50])
        return lineas

    lista_por_idioma(ctx, 'asignaot', construir_bloques)

    base_master = leer_texto('master.es.txt') or []

    def construir_master(col):
        propio = leer_texto('master.%s.txt' % col) if col != 'es' else base_master
        if propio is None:
            propio = base_master
            ctx.sin_traducir[('master.txt', col)] = len(base_master)
        if len(propio) > 1500:
            ctx.error('master.txt (%s): %d lines, at most 1500' % (col, len(propio)))
        for i, l in enumerate(propio, 1):
            comprobar_ancho(ctx, l, 80, None, 'master.txt line %d (%s)' % (i, col))
        return list(propio)

    copias = {carpeta: construir_master(col) for carpeta, col in IDIOMAS}
    # every language copy keeps the same line count (trailing empty lines)
    largo = max(len(v) for v in copias.values())
    for v in copias.values():
        v.extend([''] * (largo - len(v)))
    ctx.idioma['master.txt'] = copias


# ---------------------------------------------------------------------------------------------------------------
# Writing and comparing

def contenido(lineas):
    return ''.join(l + '\r\n' for l in lineas).encode('latin-1')


def ficheros(ctx):
    """path relative to rumbora18_19/ -> bytes"""
    salida = {}
    for nombre, lineas in ctx.raiz.items():
        salida[nombre] = contenido(lineas)
    for nombre, copias in ctx.idioma.items():
        for carpeta, lineas in copias.items():
            salida[carpeta + '/' + nombre] = contenido(lineas)
    return salida


def construir():
    ctx = Contexto()
    construir_familias(ctx)
    construir_actividades(ctx)
    construir_profesiones(ctx)
    construir_areas(ctx)
    construir_fp(ctx)
    construir_asignafp(ctx)
    construir_lugares(ctx)
    construir_grados(ctx)
    construir_itinerar(ctx)
    construir_cuestionarios(ctx)
    construir_otros(ctx)
    return ctx


def main(argv=None):
    parser = argparse.ArgumentParser(description='Builds the data files of rumbora18_19/.')
    parser.add_argument('--comprobar', action='store_true',
                        help='build in memory and compare with the files on disk; write nothing')
    parser.add_argument('--salida', default=SALIDA, help='data folder (default: rumbora18_19/)')
    args = parser.parse_args(argv)
    try:
        ctx = construir()
    except ErrorFuente as e:
        print('error:', e, file=sys.stderr)
        return 1
    for e in ctx.errores:
        print('error:', e, file=sys.stderr)
    try:
        salida = ficheros(ctx)
    except UnicodeEncodeError as e:
        print('error: a text is not Latin-1:', e, file=sys.stderr)
        return 1
    largas = anchos_lectura.mensajes(salida)
    for e in largas:
        print('error:', e, file=sys.stderr)
    ctx.errores.extend(largas)
    if ctx.errores:
        return 1
    if args.comprobar:
        distintos = 0
        for ruta, datos in sorted(salida.items()):
            completa = os.path.join(args.salida, ruta)
            try:
                with open(completa, 'rb') as f:
                    actual = f.read()
            except OSError:
                actual = None
            if actual != datos:
                print('differs from its sources: %s' % ruta, file=sys.stderr)
                distintos += 1
        if distintos:
            print('%d files differ; run herramientas/datos/generar.py' % distintos, file=sys.stderr)
            return 1
        print('%d files agree with their sources' % len(salida))
        return 0
    for ruta, datos in sorted(salida.items()):
        completa = os.path.join(args.salida, ruta)
        os.makedirs(os.path.dirname(completa), exist_ok=True)
        try:
            with open(completa, 'rb') as f:
                if f.read() == datos:
                    continue
        except OSError:
            pass
        with open(completa, 'wb') as f:
            f.write(datos)
    for (donde, col), n in sorted(ctx.sin_traducir.items()):
        print('untranslated (%s): %s, %d lines' % (col, donde, n))
    print('%d files written to %s' % (len(salida), args.salida))
    return 0


if __name__ == '__main__':
    sys.exit(main())
