#!/usr/bin/env python3
"""Writes the fixed-column files "comarcas" and "comarcasm" of the data folder.

Sources: herramientas/fuentes/comarcas.tsv and herramientas/fuentes/zonas_madrid.tsv, the same tables the
map generator numbers "mapac" and "mapam" from, so that hit codes and line numbers agree.

"comarcas" (read with width 20):
  lines 1..41   columns 1-2 code, 3-4 comarca number (two digits), 5-24 name
  lines 42..    columns 1-2 code, 3-32 name (the sub-zones of the Barcelona area)
"comarcasm" (read with width 25): columns 1-2 code, 3-4 zone number, 5-29 name; every zone has two or three
  lines, because its hover text is "first - second[ - third]".

Latin-1, CR LF, names not padded (the readers treat the missing columns as empty).
Usage: generar_comarcas.py [repository root]   (default: two folders above this script)
"""
import itertools
import os
import sys

ANCHO_COMARCA = 20
ANCHO_SUBZONA = ANCHO_COMARCA + 10
ANCHO_ZONA = 25
NUM_COMARCAS = 41
NUM_ZONAS = 28
MAX_LINEAS_COMARCAS = 60
MAX_LINEAS_ZONA = 3

# First line of a zone whose name is a single place: the area it belongs to, by province key.
AREA_MADRID = {
    '8': 'Madrid',
    'H': 'Madrid-Norte',
    '9': 'Madrid-Sur',
    'A': 'Madrid-Este',
    'B': 'Madrid-Oeste',
    'C': 'Las Vegas',
}

# Parts of a zone name that do not fit one line of 25 characters, in their shorter written forms.
FORMAS_CORTAS = {
    'Puente y Villa de Vallecas': ['Puente de Vallecas', 'Villa de Vallecas'],
    'San Sebastián de los Reyes': ['S. Sebastián de los Reyes'],
}


def leer_tabla(ruta):
    filas = []
    with open(ruta, encoding='utf-8') as f:
        for linea in f:
            linea = linea.rstrip('\r\n')
            if not linea or linea.startswith('#'):
                continue
            campos = linea.split('\t')
            if len(campos) != 4:
                raise ValueError(f'{ruta}: line without four fields: {linea!r}')
            numero, codigo, clave, nombre = campos
            filas.append((int(numero), codigo, clave, nombre))
    return filas


def comprobar_codigo(codigo, donde):
    if len(codigo) != 2 or not all(32 < ord(c) < 127 for c in codigo):
        raise ValueError(f'{donde}: code {codigo!r} is not two printable characters')


def comprobar_latin1(texto, ancho, donde):
    texto.encode('latin-1')
    if len(texto) > ancho:
        raise ValueError(f'{donde}: {texto!r} is longer than {ancho} characters')


def lineas_comarcas(filas):
    numeros = [f[0] for f in filas]
    if numeros != list(range(1, len(filas) + 1)):
        raise ValueError('comarcas.tsv: numbers are not 1, 2, 3, ... in order')
    if len(filas) < NUM_COMARCAS or len(filas) > MAX_LINEAS_COMARCAS:
        raise ValueError(f'comarcas.tsv: {len(filas)} lines, expected {NUM_COMARCAS}..{MAX_LINEAS_COMARCAS}')
    lineas = []
    for numero, codigo, _clave, nombre in filas:
        comprobar_codigo(codigo, f'comarca {numero}')
        if numero <= NUM_COMARCAS:
            comprobar_latin1(nombre, ANCHO_COMARCA, f'comarca {numero}')
            lineas.append(f'{codigo}{numero:02d}{nombre}')
        else:
            comprobar_latin1(nombre, ANCHO_SUBZONA, f'sub-zone {numero}')
            lineas.append(f'{codigo}{nombre}')
    return lineas


def partes_zona(nombre):
    """The places a zone name lists, without the "Madrid: " prefix of the districts of the capital."""
    if nombre.startswith('Madrid: '):
        nombre = nombre[len('Madrid: '):]
    partes = []
    for parte in nombre.split(', '):
        partes.extend(FORMAS_CORTAS.get(parte, [parte]))
    return partes


def empaquetar(partes, ancho, maximo):
    """Puts the parts, in order, one a line; when there are more parts than `maximo` lines, joins neighbours
    with ", " so that there are exactly `maximo` lines, the longest as short as possible. Every line must fit
    in `ancho` characters."""
    for parte in partes:
        if len(parte) > ancho:
            raise ValueError(f'{parte!r} is longer than {ancho} characters')
    if len(partes) <= maximo:
        return list(partes)
    mejor = None
    for cortes in itertools.combinations(range(1, len(partes)), maximo - 1):
        limites = (0,) + cortes + (len(partes),)
        lineas = [', '.join(partes[i:j]) for i, j in zip(limites, limites[1:])]
        if max(map(len, lineas)) <= ancho and (mejor is None or max(map(len, lineas)) < max(map(len, mejor))):
            mejor = lineas
    if mejor is None:
        raise ValueError(f'{partes!r} do not fit in {maximo} lines of {ancho} characters')
    return mejor


def nombres_zona(clave, nombre):
    partes = partes_zona(nombre)
    if len(partes) == 1:
        return [AREA_MADRID[clave]] + empaquetar(partes, ANCHO_ZONA, 1)
    return empaquetar(partes, ANCHO_ZONA, MAX_LINEAS_ZONA)


def lineas_comarcasm(filas):
    if [f[0] for f in filas] != list(range(1, NUM_ZONAS + 1)):
        raise ValueError(f'zonas_madrid.tsv: zones are not 1..{NUM_ZONAS} in order')
    lineas = []
    for zona, codigo, clave, nombre in filas:
        comprobar_codigo(codigo, f'zone {zona}')
        nombres = nombres_zona(clave, nombre)
        if not 2 <= len(nombres) <= MAX_LINEAS_ZONA:
            raise ValueError(f'zone {zona}: {len(nombres)} lines')
        for n in nombres:
            comprobar_latin1(n, ANCHO_ZONA, f'zone {zona}')
            lineas.append(f'{codigo}{zona:02d}{n}')
    if len(lineas) > 100:
        raise ValueError('comarcasm: more than 100 lines')
    return lineas


def escribir(ruta, lineas):
    with open(ruta, 'w', encoding='latin-1', newline='\r\n') as f:
        for linea in lineas:
            f.write(linea + '\n')


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    fuentes = os.path.join(raiz, 'herramientas', 'fuentes')
    salida = os.path.join(raiz, 'rumbora18_19')
    os.makedirs(salida, exist_ok=True)
    escribir(os.path.join(salida, 'comarcas'), lineas_comarcas(leer_tabla(os.path.join(fuentes, 'comarcas.tsv'))))
    escribir(os.path.join(salida, 'comarcasm'),
             lineas_comarcasm(leer_tabla(os.path.join(fuentes, 'zonas_madrid.tsv'))))


if __name__ == '__main__':
    main()
