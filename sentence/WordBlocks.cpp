// A sentence laid out as word blocks: one holder per token, lines wrapped at 0.9 of the
// scene width, invisible spacers between words, centred a little below the middle.
#include "app/AppTimeline.h"

#include "sentence/logic/Tokeniser.h"

namespace {
// Below this size a wrap before closing punctuation is accepted rather than laid out again.
constexpr double smallestSize = 10;

bool closingPunctuation(const QString& text)
{
    static const QStringList closers = {QStringLiteral(","), QStringLiteral("."), QStringLiteral(":"), QStringLiteral(";"),
                                        QStringLiteral("!"), QStringLiteral("?"), QStringLiteral("…"), QStringLiteral("»"),
                                        QStringLiteral("».")};
    return closers.contains(text);
}

bool noSpacerBefore(const QString& token)
{
    return token == QLatin1String(".") || token == QLatin1String(",") || token == QStringLiteral("…")
        || token == QLatin1String("-");
}
}

QStringList AppTimeline::decoupePhrase(const QString& texte)
{
    const TokenisedSentence t = ::decoupePhrase(texte);
    sentence.indicesRemplacables = t.marked;
    // Every tokenisation starts the lab's history again, whichever game asks.
    sentence.arrayHistorique = {t.tokens};
    sentence.arrayHistoriqueIndices = {t.marked};
    sentence.arrayHistoriqueTypes = {0};
    sentence.nbManip = 0;
    sentence.dejaEncadre = false;
    return t.tokens;
}

void AppTimeline::initChampTexte(TextField* field)
{
    field->setMouseEnabled(false);
    switch (settings.id_police) {
    case 2: settings.formatTexte.font = QStringLiteral("OpenDys"); break;
    case 3: settings.formatTexte.font = QStringLiteral("Andika"); break;
    default: settings.formatTexte.font = QStringLiteral("Dosis"); break;
    }
    settings.formatTexte.colour = settings.couleur;
    field->setFormat(settings.formatTexte);
    field->setAutoSize();
}

TextField* AppTimeline::creationMot(const QString& text)
{
    auto* field = new TextField();
    initChampTexte(field);
    field->setText(text);
    return field;
}

void AppTimeline::affichePhrase(const QStringList& tokens)
{
    const double w = W(), h = H();
    auto* container = new DisplayObject(QStringLiteral("clipPhrase"));
    for (;;) {
        const double s = settings.formatTexte.size;
        for (DisplayObject* c : container->children())
            c->destroy();
        sentence.arrayBlocs.clear();
        sentence.arrayTextes.clear();
        sentence.longueurPhrase = 0;
        sentence.nombreLignes = 0;
        bool restart = false;

        for (int i = 0; i < tokens.size(); ++i) {
            const QString& token = tokens[i];
            QString d = displayedText(token);
            auto shown = [i](const QString& text) { return i == 0 ? capitaliseFirstLetter(text) : text; };
            auto* holder = new DisplayObject(QStringLiteral("bloc%1").arg(i));
            holder->setProperty("num", i);
            TextField* block = creationMot(shown(d));
            const bool forcedBreak = token.contains(QLatin1Char('\n'));
            if (sentence.longueurPhrase + block->width() < 0.9 * w && !forcedBreak) {
                holder->setX(sentence.longueurPhrase);
            } else {
                sentence.nombreLignes += 1;
                d.remove(QLatin1Char('\n'));
                block->setText(shown(d));
                holder->setX(0);
                sentence.longueurPhrase = 0;
                const QString before = sentence.arrayTextes.isEmpty() ? QString() : sentence.arrayTextes.last()->text();
                const bool badBreak = closingPunctuation(block->text()) || before == QStringLiteral("«")
                    || before == QLatin1String("'");
                // A forced break cannot move, so it never restarts the layout; nor does the smallest size.
                if (badBreak && !forcedBreak && s - 1 >= smallestSize) {
                    settings.formatTexte.size = s - 1;
                    delete block;
                    delete holder;
                    restart = true;
                    break;
                }
            }
            holder->addChild(block);
            container->addChild(holder);
            holder->setProperty("index", int(sentence.arrayBlocs.size()));
            sentence.arrayBlocs.append(holder);
            sentence.arrayTextes.append(block);
            holder->setY(sentence.nombreLignes * 2 * s);
            sentence.longueurPhrase += block->width();

            const bool last = i + 1 >= tokens.size();
            const bool spacer = !(!last && noSpacerBefore(tokens[i + 1])) && token != QLatin1String("-")
                && !d.endsWith(QLatin1Char('\'')) && sentence.longueurPhrase < 0.88 * w;
            if (spacer) {
                auto* gap = new DisplayObject(QStringLiteral("espace"));
                gap->setMouseEnabled(false);
                TextField* dot = creationMot(QStringLiteral("."));
                dot->setAlpha(0);
                gap->addChild(dot);
                gap->setXY(sentence.longueurPhrase, sentence.nombreLignes * (s + 20));
                container->addChild(gap);
                sentence.longueurPhrase += (settings.ecranLarge ? 0.9 : 0.6) * dot->width();
            }
        }
        if (!restart)
            break;
    }

    if (container->height() > 0.35 * h)
        container->setScale(0.35 * h / container->height());
    // Only a single block wider than a line can overflow; it is shrunk to fit the line.
    if (container->width() > 0.9 * w)
        container->setScale(container->scaleX() * 0.9 * w / container->width());
    container->setXY((w - container->width()) / 2, h / 2 - container->height() / 2 + 60);
    platform_.stage->root()->addChild(container);
    sentence.clipPhrase = container;
}

void AppTimeline::removePhrase()
{
    for (const Obj& bloc : sentence.arrayBlocs)
        if (bloc)
            platform_.tweens->kill(bloc.data());
    remove(sentence.clipPhrase);
    sentence.arrayBlocs.clear();
    sentence.arrayTextes.clear();
    sentence.blocsEncadres.clear();
}

QString AppTimeline::texteDuBloc(DisplayObject* bloc) const
{
    const int num = bloc ? bloc->property("num").toInt() : -1;
    if (num < 0 || num >= sentence.arrayTextes.size() || !sentence.arrayTextes[num])
        return {};
    return sentence.arrayTextes[num]->text();
}
