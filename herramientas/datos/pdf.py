"""A small writer of text PDF documents (A4, the standard Helvetica and Courier fonts, WinAnsi encoding):
a title, headings, wrapped paragraphs and fixed-pitch tables, paged automatically. The output depends only on
its input (no dates), so the generator can compare documents byte for byte."""

import zlib

ANCHO, ALTO = 595, 842            # A4 in points
MARGEN = 56
ANCHO_TABLA = 100                 # characters of Courier 8 between the margins
FUENTES = {'normal': ('F1', 'Helvetica'), 'negrita': ('F2', 'Helvetica-Bold'), 'fija': ('F3', 'Courier')}


def _escapar(texto):
    b = texto.encode('cp1252')
    return b.replace(b'\\', b'\\\\').replace(b'(', b'\\(').replace(b')', b'\\)')


def _partir(texto, max_car):
    palabras = texto.split()
    lineas, actual = [], ''
    for p in palabras:
        if actual and len(actual) + 1 + len(p) > max_car:
            lineas.append(actual)
            actual = p
        else:
            actual = (actual + ' ' + p) if actual else p
    if actual:
        lineas.append(actual)
    return lineas or ['']


class Documento:
    def __init__(self, titulo):
        self.titulo = titulo
        self.paginas = []
        self._nueva()

    def _nueva(self):
        self.ops = []
        self.paginas.append(self.ops)
        self.y = ALTO - MARGEN

    def _linea(self, texto, fuente='normal', tam=10, salto=None, x=MARGEN):
        salto = salto or tam * 1.35
        if self.y - salto < MARGEN:
            self._nueva()
        self.y -= salto
        nombre = FUENTES[fuente][0]
        self.ops.append(b'BT /%s %d Tf %d %d Td (' % (nombre.encode(), tam, x, round(self.y)) +
                        _escapar(texto) + b') Tj ET')

    def titular(self, texto):
        for l in _partir(texto, 48):
            self._linea(l, 'negrita', 18, 24)
        self.espacio(8)

    def encabezado(self, texto):
        self.espacio(6)
        for l in _partir(texto, 70):
            self._linea(l, 'negrita', 12, 17)
        self.espacio(2)

    def parrafo(self, texto):
        for l in _partir(texto, 95):
            self._linea(l, 'normal', 10)
        self.espacio(4)

    def tabla(self, filas, anchos=None):
        """Rows of cells in Courier 8; column widths in characters (the widest cell when not given); the first
        row is the header, underlined with dashes. A cell longer than its column wraps at its spaces onto the
        row's next lines; a word longer than its column, or a row wider than the page, is refused (ValueError)
        rather than printed cut."""
        if not filas:
            return
        n = max(len(f) for f in filas)
        filas = [list(f) + [''] * (n - len(f)) for f in filas]
        if anchos is None:
            anchos = [max(len(f[k]) for f in filas) for k in range(n)]
        if sum(anchos) + 2 * (n - 1) > ANCHO_TABLA:
            raise ValueError('a table of columns %s is wider than the page (%d characters)' % (anchos, ANCHO_TABLA))
        for i, f in enumerate(filas):
            partes = []
            for k, c in enumerate(f):
                lineas = _partir(c, anchos[k])
                largas = [l for l in lineas if len(l) > anchos[k]]
                if largas:
                    raise ValueError('the word %r does not fit a column of %d characters' % (largas[0], anchos[k]))
                partes.append(lineas)
            for j in range(max(len(p) for p in partes)):
                celdas = []
                for k, lineas in enumerate(partes):
                    c = lineas[j] if j < len(lineas) else ''
                    celdas.append(c.rjust(anchos[k]) if _es_cifra(c) and k > 0 else c.ljust(anchos[k]))
                self._linea('  '.join(celdas).rstrip(), 'fija', 8, 11)
            if i == 0:
                self._linea('-' * (sum(anchos) + 2 * (n - 1)), 'fija', 8, 9)
        self.espacio(6)

    def espacio(self, puntos):
        self.y -= puntos

    def bytes(self):
        objetos = []

        def nuevo(contenido):
            objetos.append(contenido)
            return len(objetos)

        fuentes = {}
        for clave, (nombre, base) in FUENTES.items():
            fuentes[nombre] = nuevo(b'<< /Type /Font /Subtype /Type1 /BaseFont /%s /Encoding /WinAnsiEncoding >>'
                                    % base.encode())
        recursos = b'<< /Font << ' + b' '.join(b'/%s %d 0 R' % (n.encode(), o) for n, o in sorted(fuentes.items())) \
            + b' >> >>'
        num_paginas = len(self.paginas)
        id_paginas = len(objetos) + 2 * num_paginas + 1
        kids = []
        for ops in self.paginas:
            datos = zlib.compress(b'\n'.join(ops), 9)
            flujo = nuevo(b'<< /Length %d /Filter /FlateDecode >>\nstream\n' % len(datos) + datos + b'\nendstream')
            kids.append(nuevo(b'<< /Type /Page /Parent %d 0 R /MediaBox [0 0 %d %d] /Resources %s /Contents %d 0 R >>'
                              % (id_paginas, ANCHO, ALTO, recursos, flujo)))
        assert nuevo(b'<< /Type /Pages /Kids [' + b' '.join(b'%d 0 R' % k for k in kids) +
                     b'] /Count %d >>' % num_paginas) == id_paginas
        catalogo = nuevo(b'<< /Type /Catalog /Pages %d 0 R >>' % id_paginas)
        titulo = ('\ufeff' + self.titulo).encode('utf-16-be').hex().upper().encode()
        info = nuevo(b'<< /Title <' + titulo + b'> /Producer (Rumbora) >>')
        salida = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
        posiciones = []
        for i, contenido in enumerate(objetos, 1):
            posiciones.append(len(salida))
            salida += b'%d 0 obj\n' % i + contenido + b'\nendobj\n'
        xref = len(salida)
        salida += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objetos) + 1)
        for p in posiciones:
            salida += b'%010d 00000 n \n' % p
        salida += b'trailer\n<< /Size %d /Root %d 0 R /Info %d 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (
            len(objetos) + 1, catalogo, info, xref)
        return bytes(salida)


def _es_cifra(c):
    c = c.strip().replace(',', '').replace('.', '').replace('%', '').replace('€', '')
    return c.isdigit()


def desde_texto(texto):
    """A document from the project's small text format: "# " title (first line), "## " heading, lines starting
    with "|" table rows (cells separated by "|"), empty lines end a paragraph, other lines are joined into
    paragraphs."""
    doc = None
    parrafo = []
    tabla = []

    def cerrar():
        if parrafo:
            doc.parrafo(' '.join(parrafo))
            parrafo.clear()
        if tabla:
            doc.tabla(tabla)
            tabla.clear()

    for linea in texto.splitlines():
        if linea.startswith('# '):
            doc = Documento(linea[2:].strip())
            doc.titular(linea[2:].strip())
        elif doc is None:
            raise ValueError('a document begins with its "# " title line')
        elif linea.startswith('## '):
            cerrar()
            doc.encabezado(linea[3:].strip())
        elif linea.startswith('|'):
            if parrafo:
                doc.parrafo(' '.join(parrafo))
                parrafo.clear()
            tabla.append([c.strip() for c in linea.strip().strip('|').split('|')])
        elif not linea.strip():
            cerrar()
        else:
            if tabla:
                doc.tabla(tabla)
                tabla.clear()
            parrafo.append(linea.strip())
    cerrar()
    return doc
