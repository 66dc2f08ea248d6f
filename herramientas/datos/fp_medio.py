"""FP grado medio: "fp2", "asignagm", "cuesgm" and "datfpmphp"."""

from comun2 import IDIOMAS, falla, fichero, cabe, por_idioma_con_respaldo
import primera_parte

MAX_LINEAS_FP2 = 192       # "asignagm" is read to 5000 lines: 192 blocks of 26
MAX_ACTIVIDADES = 100
ANCHO_CUESGM = 75


def leer_titulos(ctx):
    """Titles of gm_titulos.tsv in order: dicts grupo ('1'..'26', '|' or '!'), nombre[idioma], actividades."""
    titulos = []
    vistos = set()
    for f in ctx.tabla('gm_titulos.tsv', 7):
        clave, f = f[0], f[1:]
        grupo = f[0]
        if grupo not in ('|', '!') and not (grupo.isdigit() and 1 <= int(grupo) <= 26):
            falla('gm_titulos.tsv: %r: the family must be 1..26, "|" or "!"', f[1])
        if f[1] in vistos:
            falla('gm_titulos.tsv: %r appears twice', f[1])
        vistos.add(f[1])
        acts = [a for a in (x.strip() for x in f[5].split(',')) if a]
        titulos.append({'clave': clave, 'grupo': grupo, 'nombre': ctx.por_idioma(f, 1), 'actividades': acts})
    # Plain families in order, then the arts titles, then the sports titles.
    orden = [int(t['grupo']) if t['grupo'].isdigit() else (27 if t['grupo'] == '|' else 28) for t in titulos]
    if orden != sorted(orden):
        falla('gm_titulos.tsv: titles must follow the family order, then "|", then "!"')
    return titulos


def lista_fp2(ctx, titulos, marcas):
    """Lines of "fp2" per language, and the description of each line (kind, family, title)."""
    familias = ctx.familias()
    filas = []   # (kind, family number or 0, title dict or None, texts by language)
    for fam in familias:
        filas.append(('cabecera', 0, None, {i: '-' + fam['nombre'][i] for i in IDIOMAS}))
        for t in titulos:
            if t['grupo'] == str(fam['numero']):
                filas.append(('titulo', fam['numero'], t, t['nombre']))
    for marca in ('|', '!'):
        nombre = marcas[marca]
        filas.append(('cabecera', 0, None, {i: '-' + marca + nombre[i] for i in IDIOMAS}))
        for t in titulos:
            if t['grupo'] == marca:
                filas.append(('titulo', 0, t, t['nombre']))
    if len(filas) > MAX_LINEAS_FP2:
        falla('fp2: %d lines, at most %d', len(filas), MAX_LINEAS_FP2)
    return filas


def comprobar_fp2(lineas, familias):
    """Shape rules of a "fp2" copy: no empty line, the 26 family headers in order, then "-|", last "-!"."""
    cabeceras = [l for l in lineas if l.startswith('-')]
    if any(not l.strip() for l in lineas):
        falla('fp2: empty line')
    if len(cabeceras) != 28:
        falla('fp2: %d headers, 28 expected (26 families, "-|", "-!")', len(cabeceras))
    if not cabeceras[26].startswith('-|') or not cabeceras[27].startswith('-!'):
        falla('fp2: the 27th header must begin "-|" and the last "-!"')
    if any(c[1] in '|!' for c in cabeceras[:26]):
        falla('fp2: a family header begins with a marker')
    if lineas[-1].startswith('-'):
        falla('fp2: the last header has no title')


def construir(ctx, salida):
    familias = ctx.familias()
    textos = ctx.textos()
    titulos = leer_titulos(ctx)
    marcas = {f[0]: ctx.por_idioma(f, 1) for f in ctx.tabla('cabeceras_gm.tsv', 5)}
    if set(marcas) != {'|', '!'}:
        falla('cabeceras_gm.tsv: one row for "|" and one for "!"')
    filas = lista_fp2(ctx, titulos, marcas)
    contenido = por_idioma_con_respaldo(ctx, ctx.tabla('gm_contenido.tsv', 4), 0, 'asignagm')

    # fp2
    for idi in IDIOMAS:
        lineas = [f[3][idi] for f in filas]
        comprobar_fp2(lineas, familias)
        salida[idi + '/fp2'] = fichero(lineas, idi + '/fp2', 60)

    # asignagm: one block of 26 lines per fp2 line
    for idi in IDIOMAS:
        lineas = []
        for tipo, fam, t, nombres in filas:
            bloque = [nombres[idi]] + [''] * 25
            if tipo == 'titulo':
                cas = t['nombre']['cas']
                if cas not in contenido:
                    falla('asignagm: %r has no jobs and modules in gm_contenido.tsv', cas)
                c = contenido[cas][idi]
                puestos = [x.strip() for x in c[2].split('|') if x.strip()]
                modulos = [x.strip() for x in c[3].split('|') if x.strip()]
                if not 1 <= len(puestos) <= 5:
                    falla('asignagm: %r: %d job lines, 1..5 expected', cas, len(puestos))
                if not 1 <= len(modulos) <= 19:
                    falla('asignagm: %r: %d modules, 1..19 expected', cas, len(modulos))
                clave = ('cabecera_modulos' if t['grupo'].isdigit() else
                         'cabecera_modulos_apd' if t['grupo'] == '|' else 'cabecera_modulos_dep')
                bloque[1:1 + len(puestos)] = puestos
                bloque[6] = textos[clave][idi]
                bloque[7:7 + len(modulos)] = modulos
                bloque = bloque[:26]
            lineas += bloque
        salida[idi + '/asignagm'] = fichero(lineas, idi + '/asignagm', 60)
    sobran = set(contenido) - {t['nombre']['cas'] for t in titulos}
    if sobran:
        falla('gm_contenido.tsv: rows for unknown titles: %s', ', '.join(sorted(sobran)))

    # cuesgm
    enunciados = ctx.tabla('cuesgm_enunciados.tsv', 5)
    if [int(f[0]) for f in enunciados] != list(range(1, 12)):
        falla('cuesgm_enunciados.tsv: rows 1..11 expected')
    actividades = ctx.tabla('cuesgm_actividades.tsv', 7)
    if len(actividades) > MAX_ACTIVIDADES:
        falla('cuesgm: %d activities, at most %d', len(actividades), MAX_ACTIVIDADES)
    numero_actividad = {}
    for n, a in enumerate(actividades, 1):
        if a[0] in numero_actividad:
            falla('cuesgm: activity %r appears twice', a[0])
        numero_actividad[a[0]] = n
        s1, s2 = int(a[1]), int(a[2])
        if not 1 <= s1 <= 10:
            falla('cuesgm: activity %r: first statement %d, 1..10 expected', a[0], s1)
        if not 0 <= s2 <= 9 or s2 == s1:
            falla('cuesgm: activity %r: second statement %d, 0 (none) or another of 1..9 expected', a[0], s2)
    for s in range(1, 11):
        if not any(int(a[1]) == s or int(a[2]) == s for a in actividades):
            falla('cuesgm: statement %d leads to no activity', s)
    nombradas = set()
    for t in titulos:
        if len(t['actividades']) > 3:
            falla('gm_titulos.tsv: %r names more than three activities', t['nombre']['cas'])
        if t['grupo'].isdigit() and not t['actividades']:
            falla('gm_titulos.tsv: %r names no activity', t['nombre']['cas'])
        for a in t['actividades']:
            if a not in numero_actividad:
                falla('gm_titulos.tsv: %r names the unknown activity %r', t['nombre']['cas'], a)
            nombradas.add(a)
    for a in actividades:
        if a[0] not in nombradas:
            falla('cuesgm: activity %r is named by no grado medio title', a[0])
    for idi in IDIOMAS:
        k = 1 + IDIOMAS.index(idi)
        lineas = [f[k] for f in enunciados]
        for a in actividades:
            lineas.append('%d%d%s' % (int(a[1]) % 10, int(a[2]), a[3 + IDIOMAS.index(idi)]))
        salida[idi + '/cuesgm'] = fichero(lineas, idi + '/cuesgm', ANCHO_CUESGM)

    comprobar_bandas(ctx)
    comprobar_grupos(titulos)
    ctx.comun['fp2'] = {
        'filas': filas,
        'linea_de': {f[2]['nombre']['cas']: n for n, f in enumerate(filas, 1) if f[0] == 'titulo'},
        'linea_clave': {f[2]['clave']: n for n, f in enumerate(filas, 1) if f[0] == 'titulo'},
        'actividades': {a[0]: (n, a) for n, a in enumerate(actividades, 1)},
    }
    construir_datfpm(ctx, salida, filas, numero_actividad)


def construir_datfpm(ctx, salida, filas, numero_actividad):
    """"datfpmphp": professions, family and questionnaire activities of each fp2 line."""
    linea_de = {p['clave']: n for n, p in enumerate(primera_parte.tabla_profesiones(ctx), 1)}
    enlaces = {}
    for f in ctx.tabla('gm_profesiones.tsv', 2):
        nombres = [x.strip() for x in f[1].split('|') if x.strip()]
        if not 1 <= len(nombres) <= 3:
            falla('gm_profesiones.tsv: %r: 1..3 professions expected', f[0])
        numeros = []
        for p in nombres:
            if p not in linea_de:
                falla('gm_profesiones.tsv: %r names %r, which is not a profession of profesiones.tab', f[0], p)
            numeros.append(linea_de[p])
        enlaces[f[0]] = numeros
    lineas = []
    for tipo, fam, t, nombres in filas:
        if tipo == 'cabecera':
            lineas.append('0;0;0;0;0;0;0')
            continue
        cas = t['nombre']['cas']
        if t['grupo'].isdigit() and cas not in enlaces:
            falla('gm_profesiones.tsv: the title %r has no profession', cas)
        p = (enlaces.get(cas, []) + [0, 0, 0])[:3]
        a = ([numero_actividad[x] for x in t['actividades']] + [0, 0, 0])[:3]
        lineas.append(';'.join(str(v) for v in p + [fam] + a))
    desconocidos = set(enlaces) - {f[2]['nombre']['cas'] for f in filas if f[0] == 'titulo'}
    if desconocidos:
        falla('gm_profesiones.tsv: unknown titles: %s', ', '.join(sorted(desconocidos)))
    salida['datfpmphp'] = fichero(lineas, 'datfpmphp')


BANDAS = ('13', '22', '23')   # access texts of "informa_l": grado medio, plastic arts and design, sports teachings


def comprobar_bandas(ctx):
    """The requirement band of a title (before "-|", from it, from "-!") shows the "informa_l" lines of one code:
    each code must have lines in every language (checked when the interface texts are in the data folder)."""
    for idi in IDIOMAS:
        lineas = ctx.fichero_datos(idi + '/informa_l')
        if lineas is None:
            continue
        for codigo in BANDAS:
            if not any(l.startswith(codigo) for l in lineas):
                falla('%s/informa_l has no line of code %s (access texts of the grado medio bands)', idi, codigo)


def comprobar_grupos(titulos):
    """Every family with grado medio titles is in one of the family groups of "familias" lines 30..38."""
    import generar
    grupos = set()
    for g in generar.leer_tabla('grupos_familias.tab'):
        if 30 <= int(g['linea']) <= 38:
            grupos.update(int(g[c]) for c in ('n1', 'n2', 'n3') if g[c].isdigit())
    for t in titulos:
        if t['grupo'].isdigit() and int(t['grupo']) not in grupos:
            falla('gm_titulos.tsv: %r: family %s is in no family group of "familias" lines 30..38',
                  t['nombre']['cas'], t['grupo'])
