#!/usr/bin/env python3
"""Writes the settings files of the sample data folder: the settings record "opega92" and "direcciones".

"opega92" is one record of 86 bytes: byte 0 reserved, byte 1 the length of the school's name (0..50),
bytes 2..51 the name in Latin-1, stored encoded with the letter swaps of herramientas/fuentes/traducir_letras.tsv
(the unused bytes after the name are 0), byte 52 animations (1 = on), bytes 53..57 reserved, byte 58 the
interface language (0 Castilian), bytes 59..85 reserved. Reserved bytes are 0.

"direcciones" holds the addresses of outside sites and the updater's key as Name=value lines. The sample
folder ships the https addresses of the public official pages it names (DIRECCIONES below); the maker's
site, the studies directory and the updater's key are left empty until the maker sets them. A school may
change any of them.
Usage: generar_ajustes.py [repository root]
"""
import os
import sys

NOMBRE_CENTRO = 'IES Juan Sebastián Elcano'
ANIMACION = 1
IDIOMA = 0
TAMANO_REGISTRO = 86
MAX_NOMBRE = 50

CLAVES_DIRECCIONES = ['SitioFabricante', 'RegistroTitulos', 'DirectorioEstudios', 'PaginasEstadisticas',
                      'PaginaCertificados', 'PaginaObservatorio', 'ClaveActualizador']

# Public official pages, https only. PaginasEstadisticas holds two addresses separated by a space; the
# certificates and observatory settings are the hosts that the windows add their fixed paths to.
DIRECCIONES = {
    # The education ministry's registry of universities, centres and titles (RUCT).
    'RegistroTitulos': 'https://www.educacion.gob.es/ruct/home',
    # The ministry of universities' site, then the education ministry's statistics portal.
    'PaginasEstadisticas': 'https://www.universidades.gob.es/ https://estadisticas.educacion.gob.es/',
    # The public employment service (SEPE): its certificates of professionalism page.
    'PaginaCertificados': 'https://www.sepe.es',
    # The education ministry's site, where the professional qualifications observatory page lives.
    'PaginaObservatorio': 'https://www.educacion.gob.es',
}


def contenido_direcciones():
    """The lines of "direcciones", in the order of CLAVES_DIRECCIONES."""
    for clave, valor in DIRECCIONES.items():
        if clave not in CLAVES_DIRECCIONES:
            raise ValueError(f'unknown setting {clave}')
        for direccion in valor.split():
            if not direccion.startswith('https://'):
                raise ValueError(f'{clave}: not an https address: {direccion}')
    return [clave + '=' + DIRECCIONES.get(clave, '') for clave in CLAVES_DIRECCIONES]


def leer_cambios(ruta):
    """The swap table as a 256-entry byte map; checks that no character appears twice."""
    tabla = list(range(256))
    vistos = set()
    with open(ruta, encoding='utf-8') as f:
        for linea in f:
            linea = linea.rstrip('\r\n')
            if not linea or linea.startswith('#'):
                continue
            campos = linea.split('\t')
            if len(campos) != 2 or len(campos[0]) != 1 or len(campos[1]) != 1:
                raise ValueError(f'{ruta}: not a pair of single characters: {linea!r}')
            ca, cb = campos[0].encode('latin-1')[0], campos[1].encode('latin-1')[0]
            if ca in vistos or cb in vistos or ca == cb:
                raise ValueError(f'{ruta}: {linea!r} repeats a character')
            vistos.update((ca, cb))
            tabla[ca], tabla[cb] = cb, ca
    return tabla


def traducir(datos, tabla):
    return bytes(tabla[b] for b in datos)


def registro_centro(nombre, tabla):
    crudo = nombre.encode('latin-1')
    if len(crudo) > MAX_NOMBRE:
        raise ValueError(f'school name longer than {MAX_NOMBRE} characters')
    r = bytearray(TAMANO_REGISTRO)
    r[1] = len(crudo)
    r[2:2 + len(crudo)] = traducir(crudo, tabla)
    r[52] = ANIMACION
    r[58] = IDIOMA
    return bytes(r)


def main():
    raiz = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    tabla = leer_cambios(os.path.join(raiz, 'herramientas', 'fuentes', 'traducir_letras.tsv'))
    salida = os.path.join(raiz, 'rumbora18_19')
    os.makedirs(salida, exist_ok=True)
    registro = registro_centro(NOMBRE_CENTRO, tabla)
    if traducir(registro[2:2 + registro[1]], tabla).decode('latin-1') != NOMBRE_CENTRO:
        raise AssertionError('the letter swap table does not decode what it encodes')
    with open(os.path.join(salida, 'opega92'), 'wb') as f:
        f.write(registro)
    with open(os.path.join(salida, 'direcciones'), 'w', encoding='latin-1', newline='\r\n') as f:
        for linea in contenido_direcciones():
            f.write(linea + '\n')


if __name__ == '__main__':
    main()
