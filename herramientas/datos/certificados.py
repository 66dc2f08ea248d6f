"""Certificates of professionalism: "certifica" and "certificah"."""

from comun2 import IDIOMAS, falla, fichero, cabe
from generar import CLAVES_FAMILIA, ICONO_FAMILIA

ICONOS_GRUPOS_CERT = (1, 2, 9, 8, 19, 5, 0, 12, 18)
CLAVE_ICONO_CERT = {5: 'N'}

MAX_LINEAS = 250          # "certificah" is read into a table of 250 lines
ANCHO_NOMBRE = 59         # key + name in 60 characters
ANCHO_DESCRIPCION = 83    # from column 8 of a 90-byte line
CORTE_CATALOGO = 30       # the catalogue splits a longer description at the first blank after this
# Three code columns: the school title, the key competences of the level and a certificate of the level below of
# the same family and area (the access tests and the over-25 route have no room).
REQUISITOS_POR_NIVEL = {1: '0', 2: 'E2C', 3: 'B3C'}
ANCHO_LEYENDA = 25        # characters of a legend text that the printed list keeps (28 are shown)


def comprobar_descripcion(texto, donde):
    cabe(texto, ANCHO_DESCRIPCION, donde)
    if len(texto) > CORTE_CATALOGO and ' ' not in texto[CORTE_CATALOGO:]:
        falla('%s: a description longer than %d characters needs a blank after character %d: %r',
              donde, CORTE_CATALOGO, CORTE_CATALOGO, texto)


def leer(ctx):
    familias = ctx.familias()
    clave_de = {f['numero']: f['clave'] for f in familias}
    grupos = ctx.tabla('cert_grupos.tsv', 6)
    if [int(g[0]) for g in grupos] != list(range(1, 10)):
        falla('cert_grupos.tsv: rows 1..9 expected')
    todas = ''.join(g[1] for g in grupos)
    for g in grupos:
        if len(g[1]) > 8:
            falla('cert_grupos.tsv: group %s holds more than eight families', g[0])
    if sorted(todas) != sorted(clave_de.values()):
        falla('cert_grupos.tsv: every family key must be in exactly one group')
    # Each group row shows a fixed icon; a group must hold the family whose icon it shows (icon 5, the helping
    # hand, belongs to no family: its group is the one of personal services, Servicios Socioculturales).
    for g, icono in zip(grupos, ICONOS_GRUPOS_CERT):
        clave = CLAVE_ICONO_CERT.get(icono)
        if clave is None:
            clave = CLAVES_FAMILIA[ICONO_FAMILIA.index(icono)]
        if clave not in g[1]:
            falla('cert_grupos.tsv: group %s (%s) shows the icon of family %s, which is not in the group',
                  g[0], g[2], clave)
    leyenda = ctx.tabla('cert_leyenda.tsv', 5)
    codigos = [f[0] for f in leyenda]
    if len(leyenda) != 9 or any(len(c) != 1 for c in codigos) or len(set(codigos)) != 9:
        falla('cert_leyenda.tsv: nine lines with distinct one-character codes expected')
    certs = []
    for n, f in enumerate(ctx.tabla('certificados.tsv', 7), 1):
        fam, codigo, nivel, horas, oficial, corto, desc = f[:7]
        if not fam.isdigit() or int(fam) not in clave_de:
            falla('certificados.tsv row %d: unknown family %r', n, fam)
        if nivel not in ('1', '2', '3'):
            falla('certificados.tsv row %d: level %r, 1..3 expected', n, nivel)
        if not horas.isdigit() or not 1 <= int(horas) <= 999:
            falla('certificados.tsv row %d: hours %r do not fit in three columns', n, horas)
        nombre = corto or oficial
        if len(nombre) > ANCHO_NOMBRE:
            falla('certificados.tsv row %d: %r is longer than %d characters: give a short form',
                  n, nombre, ANCHO_NOMBRE)
        reqs = REQUISITOS_POR_NIVEL[int(nivel)]
        if nivel != '1' and 'C' not in reqs:
            falla('certificados.tsv row %d: a level %s certificate is also reached through a certificate of the'
                  ' level below (code C)', n, nivel)
        for c in reqs:
            if c not in codigos:
                falla('certificados.tsv row %d: requirement code %r is not in the legend', n, c)
        comprobar_descripcion(desc, 'certificados.tsv row %d' % n)
        certs.append({'familia': int(fam), 'clave': clave_de[int(fam)], 'nivel': int(nivel),
                      'horas': int(horas), 'nombre': nombre, 'requisitos': reqs, 'descripcion': desc})
    return familias, grupos, leyenda, certs


def construir(ctx, salida):
    familias, grupos, leyenda, certs = leer(ctx)
    # Within a family: levels 1 and 2 before level 3, source order otherwise.
    por_familia = {f['numero']: [] for f in familias}
    for c in certs:
        por_familia[c['familia']].append(c)
    for lista in por_familia.values():
        lista.sort(key=lambda c: c['nivel'] == 3)
    total = 9 + len(familias) + len(certs)
    if total > MAX_LINEAS:
        falla('certifica: %d lines, at most %d', total, MAX_LINEAS)
    for idi in IDIOMAS:
        k = IDIOMAS.index(idi)
        lineas = []
        detalles = []
        for g in grupos:
            lineas.append(g[1].ljust(8) + g[2 + k])
        for f in leyenda:
            if len(f[1 + k]) > ANCHO_LEYENDA:
                falla('cert_leyenda.tsv %s (%s): %r is longer than the %d characters shown and printed', f[0], idi,
                      f[1 + k], ANCHO_LEYENDA)
            detalles.append(f[0] + f[1 + k])
        for fam in familias:
            lineas.append(fam['clave'] + '-' + fam['nombre'][idi])
            detalles.append('         -' + fam['nombre'][idi])
            for c in por_familia[fam['numero']]:
                lineas.append(c['clave'] + ctx.traducir(c['nombre'], idi, 'certifica'))
                desc = ctx.traducir(c['descripcion'], idi, 'certificah')
                comprobar_descripcion(desc, 'certificah (%s) %r' % (idi, c['nombre']))
                detalles.append('%-3s%3d %s' % (c['requisitos'], c['horas'], desc))
        salida[idi + '/certifica'] = fichero(lineas, idi + '/certifica', 60)
        salida[idi + '/certificah'] = fichero(detalles, idi + '/certificah', 90)
        comprobar_pareja(lineas, detalles)


def comprobar_pareja(lineas, detalles):
    """"certifica" and "certificah" describe the same lines; every certificate has its hours and codes."""
    if len(lineas) != len(detalles):
        falla('certifica has %d lines and certificah %d', len(lineas), len(detalles))
    leyenda = {d[0] for d in detalles[:9]}
    for i in range(9, len(lineas)):
        es_cabecera = lineas[i][1:2] == '-'
        d = detalles[i]
        if not es_cabecera:
            for c in d[:3].strip():
                if c not in leyenda:
                    falla('certificah line %d: requirement code %r not in the legend', i + 1, c)
            if not d[3:6].strip().isdigit():
                falla('certificah line %d: no hours in columns 4-6', i + 1)
