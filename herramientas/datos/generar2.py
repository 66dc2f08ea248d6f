#!/usr/bin/env python3
"""Generator of the second part of the shipped data folder.

Builds, from the UTF-8 tables in herramientas/datos/fuentes2/, the grado medio and básica title lists and their
blocks, the grado medio questionnaire, the certificates of professionalism, the artistic education files, the
interest phrases, the family statistics, the update number, the place tables of grado medio and básica, the
grado medio figures and the PDF documents of the "pdf" folder.

Usage:
    generar2.py                write every file into rumbora18_19/
    generar2.py --comprobar    build everything in memory, run every check, compare with the committed files;
                               exit status 1 on any difference or failed check
    generar2.py --fuentes DIR --salida DIR   other source or output folders (tests)
    generar2.py --enlazar-frases   write the short-phrase numbers of each profession (from the phrase table)
                               into the f1/f2 columns of fuentes/profesiones.tab, then run generar.py

The first part's files (generar.py) are generated first: this generator reads them for the cross-references.

Every check failure is reported as "ERROR: ..." and stops the generator with exit status 1 before anything is
written.
"""

import argparse
import os
import sys

AQUI = os.path.dirname(os.path.abspath(__file__))
RAIZ = os.path.dirname(os.path.dirname(AQUI))
sys.path.insert(0, AQUI)

import anchos_lectura  # noqa: E402
import comun2  # noqa: E402
from comun2 import IDIOMAS, ErrorFuente  # noqa: E402


def construir(fuentes, carpeta_datos):
    """Build every file in memory. Returns a dict: path relative to the data folder -> bytes.

    carpeta_datos is the data folder that holds the first part's generated files (places, professions,
    activities, universities...), read for the cross-references."""
    import fp_medio
    import fp_basica
    import certificados
    import artes
    import frases
    import estadisticas
    import documentos
    import lugares2

    ctx = comun2.Contexto(fuentes, carpeta_datos)
    salida = {}
    for modulo in (fp_medio, fp_basica, lugares2, certificados, artes, frases, estadisticas, documentos):
        modulo.construir(ctx, salida)
    comun2.comprobar_copias(salida)
    for mensaje in anchos_lectura.mensajes(salida):
        comun2.falla('%s', mensaje)
    construir.sin_traducir = ctx.sin_traducir
    return salida


def principal(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--comprobar', action='store_true')
    p.add_argument('--fuentes', default=os.path.join(AQUI, 'fuentes2'))
    p.add_argument('--salida', default=os.path.join(RAIZ, 'rumbora18_19'))
    p.add_argument('--enlazar-frases', action='store_true',
                   help='write the phrase numbers of each profession into fuentes/profesiones.tab and stop')
    a = p.parse_args(argv)
    if a.enlazar_frases:
        import frases
        frases.enlazar_frases(a.fuentes, os.path.join(AQUI, 'fuentes', 'profesiones.tab'))
        print('phrase links written into fuentes/profesiones.tab; run generar.py, then generar2.py')
        return 0
    try:
        salida = construir(a.fuentes, a.salida)
    except ErrorFuente as e:
        print('ERROR: %s' % e, file=sys.stderr)
        return 1
    if a.comprobar:
        distintos = []
        for ruta, datos in sorted(salida.items()):
            completa = os.path.join(a.salida, ruta)
            try:
                with open(completa, 'rb') as f:
                    actual = f.read()
            except OSError:
                actual = None
            if actual != datos:
                distintos.append(ruta)
        distintos += comun2.pdf_sobrantes(a.salida, salida)
        for r in distintos:
            print('ERROR: %s differs from its sources (run generar2.py)' % r, file=sys.stderr)
        return 1 if distintos else 0
    for ruta, datos in sorted(salida.items()):
        completa = os.path.join(a.salida, ruta)
        os.makedirs(os.path.dirname(completa), exist_ok=True)
        with open(completa, 'wb') as f:
            f.write(datos)
    for r in comun2.pdf_sobrantes(a.salida, salida):
        os.remove(os.path.join(a.salida, r))
    for fichero, cuentas in sorted(construir.sin_traducir.items()):
        print('untranslated items (Castilian kept) in %s: %s' % (
            fichero, ', '.join('%s %d' % (i, n) for i, n in sorted(cuentas.items()))))
    print('%d files written into %s' % (len(salida), a.salida))
    return 0


if __name__ == '__main__':
    sys.exit(principal())
