// Every colour, type size, radius and spacing of the game, by role. Lengths are canvas units.
pragma Singleton
import QtQuick

QtObject {
    readonly property color night: "#14101c"
    readonly property color dusk: "#241a2b"
    readonly property color walnut: "#6b4226"
    readonly property color walnutDark: "#3b2417"
    readonly property color walnutLight: "#8d5a33"
    readonly property color felt: "#17724d"
    readonly property color feltDark: "#0c4a33"
    readonly property color feltDeep: "#083323"
    readonly property color cream: "#fff6e2"
    readonly property color creamDark: "#f0dfbd"
    readonly property color ink: "#2b1d16"
    readonly property color gold: "#ffd25a"
    readonly property color goldMid: "#f2a81d"
    readonly property color goldDark: "#b56d0b"

    readonly property color text: cream
    readonly property color textMuted: "#b9d6c2"
    readonly property color textAccent: gold
    readonly property color textOnLight: ink
    readonly property color coin: gold
    readonly property color gem: "#d59bff"
    readonly property color experience: "#6fd0ff"
    readonly property color good: "#8be06a"
    readonly property color bad: "#ff7a7e"

    readonly property color outline: "#1c110b"
    readonly property color overlay: "#c414101c"
    // Under a label or an amount that stands on the felt or on a picture.
    readonly property color plate: "#d914101c"
    // Behind a screen that fills the window, so that only a hint of the scene shows through.
    readonly property color cover: "#eb14101c"
    readonly property color fade: "#0d0d0d"
    readonly property color shadow: "#38000000"
    readonly property color sheen: "#38ffffff"
    readonly property color hairline: "#2efff6e2"
    readonly property color well: "#66031a11"

    readonly property Tone primary: Tone { light: "#7fdc55"; base: "#2f9e3a"; edge: "#17602a" }
    readonly property Tone secondary: Tone { light: "#5cc2f7"; base: "#2279cc"; edge: "#14477f" }
    readonly property Tone danger: Tone { light: "#ff6b6b"; base: "#d6283b"; edge: "#8f1226" }
    readonly property Tone advertisement: Tone { light: "#c383ff"; base: "#8a3fe0"; edge: "#4f1d96" }
    readonly property Tone wood: Tone { light: "#9a643a"; base: "#633c21"; edge: "#3b2417"; text: "#fff6e2" }
    readonly property Tone golden: Tone {
        light: "#ffe487"; base: "#f2a81d"; edge: "#a35f08"; text: "#4a2604"; textOutline: "transparent"
    }
    readonly property Tone disabled: Tone {
        light: "#8b9690"; base: "#66726c"; edge: "#414b46"; text: "#d5dcd7"; textOutline: "transparent"
    }

    readonly property string font: "Quicksand"
    readonly property string glyphFont: "Material Icons"
    readonly property int textSmall: 22
    readonly property int textLabel: 24
    readonly property int textBody: 28
    readonly property int textButton: 32
    readonly property int textHeading: 36
    readonly property int textTitle: 44
    readonly property int textHuge: 64

    readonly property int radiusSmall: 12
    readonly property int radius: 22
    readonly property int radiusLarge: 40

    readonly property int gapSmall: 8
    readonly property int gap: 16
    readonly property int gapLarge: 28
    readonly property int touchTarget: 88

    readonly property int quickMs: 120

    // Stacking inside a scene. Panels count up from their layer in the order in which they open.
    readonly property int layerPanels: 100
    readonly property int layerEffects: 1000000
    readonly property int layerLoading: 2000000
    readonly property int layerToasts: 3000000
    readonly property int layerOutsideServices: 9000000
}
