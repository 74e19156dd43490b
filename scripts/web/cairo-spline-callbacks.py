#!/usr/bin/env python3
"""Gives cairo's spline callbacks the signature they are called with.

cairo hands its splines line-to functions of two parameters cast to the three-parameter
point callback; C on the desktop lets the extra argument pass, a WebAssembly indirect call
traps on the mismatch. Each cast becomes a three-parameter function that calls the line-to.

usage: cairo-spline-callbacks.py CAIRO_SRC_FOLDER  (idempotent)
"""
import pathlib
import re
import sys

src = pathlib.Path(sys.argv[1])
MARK = "/* web build: spline callbacks of three parameters */"


def wrap(file, names):
    path = src / file
    text = path.read_text()
    if MARK in text:
        return
    wrappers = [MARK]
    for name in names:
        wrappers.append(
            f"static cairo_status_t {name} (void *closure, const cairo_point_t *point);\n"
            f"static cairo_status_t\n{name}_spline_point (void *closure, const cairo_point_t *point,\n"
            f"    const cairo_slope_t *tangent)\n{{\n    (void) tangent;\n"
            f"    return {name} (closure, point);\n}}")
        text, count = re.subn(r"\(cairo_spline_add_point_func_t\)\s*" + re.escape(name) + r"\b",
                              f"{name}_spline_point", text)
        if count == 0:
            sys.exit(f"{file}: no cast of {name}")
    last_include = list(re.finditer(r'^#include .*$', text, re.M))[-1]
    text = text[:last_include.end()] + "\n\n" + "\n".join(wrappers) + "\n" + text[last_include.end():]
    path.write_text(text)


wrap("cairo-path-fill.c", ["_cairo_filler_line_to"])
wrap("cairo-path-in-fill.c", ["_cairo_in_fill_line_to"])
wrap("cairo-path-stroke-traps.c", ["line_to_dashed"])
wrap("cairo-path-stroke.c", ["_cairo_stroker_line_to_dashed", "_cairo_stroker_line_to"])

# The flattening interpreter passes the caller's own line-to: the wrapper takes its context.
path = src / "cairo-path-fixed.c"
text = path.read_text()
if MARK not in text:
    old = "(cairo_spline_add_point_func_t)cpf->line_to,\n\t\t\t      cpf->closure,"
    if old not in text:
        sys.exit("cairo-path-fixed.c: no cast of cpf->line_to")
    text = text.replace(old, "_cpf_spline_point,\n\t\t\t      cpf,")
    anchor = "static cairo_status_t\n_cpf_curve_to"
    if anchor not in text:
        sys.exit("cairo-path-fixed.c: no _cpf_curve_to")
    text = text.replace(anchor, MARK + "\nstatic cairo_status_t\n_cpf_spline_point (void *closure, "
                        "const cairo_point_t *point,\n    const cairo_slope_t *tangent)\n{\n"
                        "    cpf_t *cpf = closure;\n    (void) tangent;\n"
                        "    return cpf->line_to (cpf->closure, point);\n}\n\n" + anchor, 1)
    path.write_text(text)
