"""A small drawing surface that writes the subset of SVG which Qt renders.

A fill is a colour, or a tuple of colours for a gradient from top to bottom. Keyword arguments
become attributes, with hyphens for underscores.
"""

from contextlib import contextmanager
from pathlib import Path

IMAGES = Path(__file__).resolve().parent.parent / "assets" / "Images"


def mix(colour, other, share):
    """The colour that lies `share` (0 to 1) of the way from one #rrggbb colour to another."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def lighter(colour, share=0.25):
    return mix(colour, "#fff6e2", share)


def darker(colour, share=0.25):
    return mix(colour, "#2a1230", share)


def _attributes(values):
    def text(value):
        return f"{round(value, 2):g}" if isinstance(value, float) else value

    return "".join(f' {name.replace("_", "-")}="{text(value)}"' for name, value in values.items())


class Sketch:
    def __init__(self, width, height):
        self._view_box = f"0 0 {width} {height}"
        self._gradients = {}
        self._body = []

    def gradient(self, *stops, radial=False):
        """A fill of evenly spaced stops, each a colour or a (colour, opacity) pair."""
        return f"url(#g{self._gradients.setdefault((radial, stops), len(self._gradients))})"

    def path(self, d, fill, **style):
        self._shape("path", fill, d=d, **style)

    def line(self, d, colour, width, **style):
        self.path(d, "none", stroke=colour, stroke_width=width, **style)

    def rect(self, x, y, width, height, fill, **style):
        self._shape("rect", fill, x=x, y=y, width=width, height=height, **style)

    def circle(self, x, y, radius, fill, **style):
        self._shape("circle", fill, cx=x, cy=y, r=radius, **style)

    def ellipse(self, x, y, rx, ry, fill, **style):
        self._shape("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **style)

    def glow(self, x, y, radius, colour, strength=0.7):
        stops = (colour, strength), (colour, strength / 3), (colour, 0)
        self.circle(x, y, radius, self.gradient(*stops, radial=True))

    def heart(self, x, y, size, fill):
        with self.at(x, y, size / 20):
            self.path("M0 9C-18-3-6-15 0-5C6-15 18-3 0 9Z", fill)

    def repeat(self, name, **style):
        """Draws the group with this id again."""
        self._body.append(f'<use xlink:href="#{name}"{_attributes(style)}/>')

    @contextmanager
    def group(self, **style):
        self._body.append(f"<g{_attributes(style)}>")
        yield
        self._body.append("</g>")

    def at(self, x, y, scale=1, turn=0):
        """A group with its origin moved to (x, y), scaled, and turned clockwise in degrees."""
        return self.group(transform=f"translate({x:g} {y:g}) scale({scale:g}) rotate({turn:g})")

    @contextmanager
    def mirrored(self, axis_x=0):
        """Draws the enclosed shapes on both sides of a vertical axis."""
        start = len(self._body)
        yield
        half = self._body[start:]
        with self.group(transform=f"matrix(-1 0 0 1 {2 * axis_x} 0)"):
            self._body += half

    def save(self, name):
        lines = [
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
            f' viewBox="{self._view_box}" stroke-linecap="round" stroke-linejoin="round">',
            "<defs>",
            *(self._gradient_markup(index, *key) for key, index in self._gradients.items()),
            "</defs>",
            *self._body,
            "</svg>\n",
        ]
        file = IMAGES / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines), encoding="utf-8")

    def _shape(self, tag, fill, **values):
        paint = self.gradient(*fill) if isinstance(fill, tuple) else fill
        self._body.append(f"<{tag}{_attributes({**values, 'fill': paint})}/>")

    @staticmethod
    def _gradient_markup(index, radial, stops):
        tag = "radialGradient" if radial else "linearGradient"
        geometry = 'cx=".5" cy=".5" r=".5"' if radial else 'x1="0" y1="0" x2="0" y2="1"'
        markup = ""
        for position, stop in enumerate(stops):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, 1)
            values = dict(offset=position / (len(stops) - 1), stop_color=colour, stop_opacity=opacity)
            markup += f"<stop{_attributes(values)}/>"
        return f'<{tag} id="g{index}" {geometry}>{markup}</{tag}>'
