"""FP básica: "fpba" and "asignaba"."""

from comun2 import IDIOMAS, falla, fichero, por_idioma_con_respaldo

MAX_LINEAS_FPBA = 192


def construir(ctx, salida):
    familias = ctx.familias()
    textos = ctx.textos()
    titulos = []
    for f in ctx.tabla('fpb_titulos.tsv', 6):
        clave, f = f[0], f[1:]
        if not (f[0].isdigit() and 1 <= int(f[0]) <= 26):
            falla('fpb_titulos.tsv: %r: the family must be 1..26', f[1])
        titulos.append({'clave': clave, 'familia': int(f[0]), 'nombre': ctx.por_idioma(f, 1)})
    if [t['familia'] for t in titulos] != sorted(t['familia'] for t in titulos):
        falla('fpb_titulos.tsv: titles must follow the family order')
    nombres = [t['nombre']['cas'] for t in titulos]
    if len(set(nombres)) != len(nombres):
        falla('fpb_titulos.tsv: a title appears twice')
    contenido = por_idioma_con_respaldo(ctx, ctx.tabla('fpb_contenido.tsv', 4), 0, 'asignaba')
    sobran = set(contenido) - set(nombres)
    if sobran:
        falla('fpb_contenido.tsv: rows for unknown titles: %s', ', '.join(sorted(sobran)))

    filas = []
    for fam in familias:
        filas.append(('cabecera', fam['numero'], None, {i: '-' + fam['nombre'][i] for i in IDIOMAS}))
        for t in titulos:
            if t['familia'] == fam['numero']:
                filas.append(('titulo', fam['numero'], t, t['nombre']))
    if len(filas) > MAX_LINEAS_FPBA:
        falla('fpba: %d lines, at most %d', len(filas), MAX_LINEAS_FPBA)
    cabeceras = [n for n, f in enumerate(filas, 1) if f[0] == 'cabecera']
    if max(cabeceras) > 255:
        falla('fpba: a header line beyond 255')

    for idi in IDIOMAS:
        salida[idi + '/fpba'] = fichero([f[3][idi] for f in filas], idi + '/fpba', 60)
        lineas = []
        for tipo, fam, t, nom in filas:
            bloque = [nom[idi]] + [''] * 25
            if tipo == 'titulo':
                cas = t['nombre']['cas']
                if cas not in contenido:
                    falla('asignaba: %r has no jobs and modules in fpb_contenido.tsv', cas)
                c = contenido[cas][idi]
                puestos = [x.strip() for x in c[2].split('|') if x.strip()]
                propios = [x.strip() for x in c[3].split('|') if x.strip()]
                modulos = ([textos['cys1'][idi], textos['cys2'][idi], textos['ca1'][idi], textos['ca2'][idi]]
                           + propios + [textos['fct'][idi]])
                if not 1 <= len(puestos) <= 5:
                    falla('asignaba: %r: %d job lines, 1..5 expected', cas, len(puestos))
                if len(modulos) > 20:
                    falla('asignaba: %r: %d modules, at most 20 (lines 6..25)', cas, len(modulos))
                for p in puestos:
                    if p.startswith('     '):
                        falla('asignaba: %r: a job line begins with five blanks', cas)
                bloque[1:1 + len(puestos)] = puestos
                bloque[6:6 + len(modulos)] = modulos
                bloque = bloque[:26]
            lineas += bloque
        salida[idi + '/asignaba'] = fichero(lineas, idi + '/asignaba', 60)

    comprobar_sectores(titulos)
    ctx.comun['fpba'] = {
        'filas': filas,
        'linea_de': {f[2]['nombre']['cas']: n for n, f in enumerate(filas, 1) if f[0] == 'titulo'},
        'linea_clave': {f[2]['clave']: n for n, f in enumerate(filas, 1) if f[0] == 'titulo'},
        'familia_de': {f[2]['nombre']['cas']: f[1] for f in filas if f[0] == 'titulo'},
    }


def comprobar_sectores(titulos):
    """Every básica title's family is in one of the sector groups of "familias" lines 40..48 (header indexes of
    "fpba", which are family numbers)."""
    import generar
    sectores = set()
    for g in generar.leer_tabla('grupos_familias.tab'):
        if 40 <= int(g['linea']) <= 48:
            sectores.update(int(g[c]) for c in ('n1', 'n2', 'n3') if g[c].isdigit())
    for t in titulos:
        if t['familia'] not in sectores:
            falla('fpb_titulos.tsv: %r: family %d is in no básica sector of "familias" lines 40..48',
                  t['nombre']['cas'], t['familia'])
