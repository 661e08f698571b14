// The `RewardMultiplierWithAd`: what the advertisement would pay, with the multiplier on a tag.
import QtQuick
import Hearts.Platform
import Hearts.Ui

BaseButton {
    id: root

    implicitWidth: Math.max(320, offer.width + 2 * Theme.gapLarge)
    text: model.TxtLabel.text + " " + model.TxtRewardToClaim.text

    background: Bevel {
        tone: Theme.advertisement
        down: root.down

        BtnPuchuk {
            pressed: root.down
        }

        Row {
            id: offer

            anchors.centerIn: parent
            height: 56
            spacing: Theme.gapSmall

            Art {
                width: 56
                height: 56
                sprite: "Images/icons/video"
            }

            GameText {
                height: 56
                model: root.model.TxtLabel
                size: Theme.textHeading
                outline: Theme.advertisement.edge
            }

            Art {
                width: 44
                height: 56
                model: root.model.RewardImage
            }

            GameText {
                height: 56
                model: root.model.TxtRewardToClaim
                size: Theme.textHeading
                tint: Theme.textAccent
                outline: Theme.advertisement.edge
            }
        }

        Bevel {
            x: parent.width - width + 28
            y: -34
            width: Math.max(76, factor.implicitWidth + 28)
            height: 58
            lip: 3
            rotation: 10
            tone: Theme.danger

            GameText {
                id: factor

                anchors.centerIn: parent
                model: root.model.TxtMultiplier
                size: Theme.textButton
                outline: Theme.danger.edge
            }
        }
    }
}
