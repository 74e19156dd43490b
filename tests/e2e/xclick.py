#!/usr/bin/env python3
"""Clicks the left mouse button at X Y on the X display in $DISPLAY, as a person would (XTest).

Usage: xclick.py X Y     (window coordinates of the screen; exit 1 when there is no display)
"""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("xclick: no display")
d = ctypes.c_void_p(display)
x, y = int(sys.argv[1]), int(sys.argv[2])
xtst.XTestFakeMotionEvent(d, -1, x, y, 0)
xtst.XTestFakeButtonEvent(d, 1, 1, 0)
xtst.XTestFakeButtonEvent(d, 1, 0, 30)
x11.XFlush(d)
x11.XCloseDisplay(d)
