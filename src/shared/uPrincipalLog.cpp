// The trace-file reader and its opening rule.
#include "shared/uPrincipalLog.h"
#include "core/uSessao.h"
#include "shared/uTesteAutomatizado.h"
#include "platform/ui/Events.h"
#include "shared/uGlobal.h"
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QDate>
#include <QIODevice>
#include <QList>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <QStringLiteral>
#include <QTreeWidgetItem>
#include <QWidget>

// The one instance of the window; MostraPrincipalLog creates it and deletes it after use.
TFmPrincipalLog* FmPrincipalLog = nullptr;

namespace {
// The initialiser runs when the module is loaded, which registers the window for the automated
// test without a call from elsewhere.
const bool janelaTesteLog = [] {
    RegistrarJanelaTeste("TFmPrincipalLog", FmPrincipalLog);
    return true;
}();
} // namespace

namespace {

// The order of the columns, shared by the header labels, the list of texts built in AbreArquivo
// and the groups of linhaLog. "N01;10:20:30,123;([Rotina]);#fmX#;a;b" gives "10:20:30,123",
// "Rotina", "fmX" and "a;b": the text is the last group and may hold ";".
enum ColunaLog { clHora, clRotina, clJanela, clTexto };

// "  N01;hh:mm:ss,zzz;([tag]);#janela#;texto" as the data module writes it
const QRegularExpression linhaLog(R"(^\s*N\d+;([^;]*);\(\[(.*?)\]\);#(.*?)#;(.*)$)");

// Looks in all the columns, ignoring case. Localizar and Ocorrencias share it, so the count agrees
// with what the search can reach.
bool Contem(const QTreeWidgetItem* item, const QString& texto)
{
    for (int c = 0; c < item->columnCount(); ++c)
        if (item->text(c).contains(texto, Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

TFmPrincipalLog::TFmPrincipalLog(QWidget* parent) : ui::Form("FmPrincipalLog", parent)
{
    setWindowTitle("Leitura de Log");
    CloseOnEscape = true;
    resize(980, 600);
    auto* divisao = new QSplitter(this);
    tvArquivos = new QTreeWidget(divisao);
    tvArquivos->setHeaderLabels({"Arquivos de Log"});
    tvLog = new QTreeWidget(divisao);
    tvLog->setHeaderLabels({"Hora", "Rotina", "Janela", "Texto"});
    tvLog->setUniformRowHeights(true);
    tvLog->header()->setStretchLastSection(true);
    divisao->setStretchFactor(1, 4);
    Add(divisao, 1);

    auto* busca = new QWidget(this);
    auto* linha = new QHBoxLayout(busca);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel("&Localizar:", busca));
    edLocalizar = new QLineEdit(busca);
    linha->addWidget(edLocalizar, 1);
    btLocalizar = new QPushButton("Pró&ximo", busca);
    btLocalizar->setAutoDefault(false);
    linha->addWidget(btLocalizar);
    lbResultado = new QLabel(busca);
    linha->addWidget(lbResultado);
    Add(busca);
    DefaultButton = btLocalizar;
    ui::OnClick(btLocalizar, this, [this] { btLocalizarClick(); });
    ui::Connect(tvArquivos, &QTreeWidget::currentItemChanged, this,
                [this](QTreeWidgetItem* atual, QTreeWidgetItem*) { tvArquivosChange(atual); });
    // Stays last: selecting a file here fires the signal connected above, and AbreArquivo then
    // uses tvLog and lbResultado, which must exist by then.
    CarregaArquivos();
}

// Lists the day folders, newest first, with their files beneath. The "yyyy_MM_dd" names sort by
// date as plain text, so the reversed name order is enough: "2024_03_09" comes before "2024_02_28"
// and is shown as "09/03/2024".
void TFmPrincipalLog::CarregaArquivos()
{
    tvArquivos->clear();
    const QDir pasta(ArquivoPrograma("SqlQuery"));
    const QString atual = ArquivoLogAtual();
    QTreeWidgetItem* escolhido = nullptr;
    static const QRegularExpression nomeDia(R"(^\d{4}_\d{2}_\d{2}$)");
    for (const QString& dia : pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        if (!nomeDia.match(dia).hasMatch())
            continue;
        auto* itemDia = new QTreeWidgetItem(tvArquivos, {QDate::fromString(dia, "yyyy_MM_dd").toString("dd/MM/yyyy")});
        const QDir pastaDia(pasta.filePath(dia));
        for (const QString& arquivo : pastaDia.entryList({"*.txt"}, QDir::Files, QDir::Name | QDir::Reversed)) {
            auto* itemArquivo = new QTreeWidgetItem(itemDia, {arquivo});
            itemArquivo->setData(0, Qt::UserRole, pastaDia.filePath(arquivo));
            // The first file met is the fallback, and the log being written now replaces it when
            // found.
            if (!escolhido || pastaDia.filePath(arquivo) == atual)
                escolhido = itemArquivo;
        }
    }
    tvArquivos->expandToDepth(0);
    if (escolhido)
        tvArquivos->setCurrentItem(escolhido);
}

void TFmPrincipalLog::tvArquivosChange(QTreeWidgetItem* item)
{
    // Day items carry no path, so selecting one leaves the open log on the screen; a null item,
    // which comes when the list is emptied, is ignored as well.
    if (item && !item->data(0, Qt::UserRole).toString().isEmpty())
        AbreArquivo(item->data(0, Qt::UserRole).toString());
}

// Rebuilds the call tree from the flat lines with a stack of open routines. Begin A, begin B, end
// B, end A gives B inside A, each end being the last child of its own beginning. When the file
// cannot be opened, the tree and sArquivo keep the previous log.
bool TFmPrincipalLog::AbreArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lbResultado->setText(QStringLiteral("Não foi possível abrir o arquivo."));
        return false;
    }
    // Holds back repainting while the items are added; there is no return before it is switched on
    // again, which would leave the tree frozen.
    tvLog->setUpdatesEnabled(false);
    tvLog->clear();
    sArquivo = caminho;
    QList<QTreeWidgetItem*> abertos;          // the routines not closed yet, innermost last
    QTreeWidgetItem* ultimo = nullptr;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString linha = in.readLine();
        const QRegularExpressionMatch m = linhaLog.match(linha);
        if (!m.hasMatch()) {
            // a text of several lines goes on after its own line; the header stands alone at the top
            if (ultimo)
                ultimo->setText(clTexto, ultimo->text(clTexto) + "\n" + linha);
            else
                ultimo = new QTreeWidgetItem(tvLog, {QString(), QString(), QString(), linha});
            continue;
        }
        const QString texto = m.captured(4);
        const QStringList colunas{m.captured(1), m.captured(2), m.captured(3), texto};
        // Taken before the stack changes, so a beginning hangs under the routine that called it
        // and an end under its own beginning.
        QTreeWidgetItem* pai = abertos.isEmpty() ? nullptr : abertos.last();
        ultimo = pai ? new QTreeWidgetItem(pai, colunas) : new QTreeWidgetItem(tvLog, colunas);
        if (texto == "***INICIO") {
            abertos << ultimo;
        } else if (texto == "***FIM") {
            // the end of a routine sits under its beginning; an end without a beginning stays where it is
            if (pai && pai->text(clRotina) == m.captured(2))
                abertos.removeLast();
        }
    }
    tvLog->setUpdatesEnabled(true);
    tvLog->resizeColumnToContents(clHora);
    tvLog->resizeColumnToContents(clRotina);
    lbResultado->clear();
    return true;
}

int TFmPrincipalLog::Ocorrencias(const QString& texto) const
{
    // Every text contains the empty one, so without this test all the lines would count.
    if (texto.isEmpty())
        return 0;
    int n = 0;
    // Counts lines, not matches: a line that holds the text twice counts once.
    for (QTreeWidgetItemIterator it(tvLog); *it; ++it)
        if (Contem(*it, texto))
            ++n;
    return n;
}

// Searches from the line after the current one, wraps round at the end and tries the current line
// last, so repeated calls walk through all the matches.
bool TFmPrincipalLog::Localizar(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    QList<QTreeWidgetItem*> todos;
    for (QTreeWidgetItemIterator it(tvLog); *it; ++it)
        todos << *it;
    const int atual = todos.indexOf(tvLog->currentItem());
    for (int passo = 1; passo <= todos.size(); ++passo) {
        QTreeWidgetItem* item = todos[(atual + passo) % todos.size()];
        if (!Contem(item, texto))
            continue;
        // The match may sit inside collapsed routines, so its ancestors are opened before it is
        // shown.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        tvLog->setCurrentItem(item);
        tvLog->scrollToItem(item);
        return true;
    }
    return false;
}

void TFmPrincipalLog::btLocalizarClick()
{
    const QString texto = edLocalizar->text();
    if (Localizar(texto))
        lbResultado->setText(QString("%1 ocorrência(s)").arg(Ocorrencias(texto)));
    else
        lbResultado->setText(QStringLiteral("Texto não encontrado."));
}

// Opens the reader for the master user and returns false for anyone else. Tracing stays off while
// the window is in use, so that the reader's own work does not add lines to the log being read.
bool MostraPrincipalLog()
{
    if (!UsuarioMestre())
        return false;
    // Must come before bGravaLog is cleared, so that the opening itself is still traced.
    Log("[MostraPrincipalLog]", "Leitura de log aberta");
    const bool gravava = bGravaLog;
    bGravaLog = false;
    // Gives back the earlier value, which may have been false, on leaving the function, even by an
    // exception. It acts at the return, after the window is deleted.
    struct Restaura {
        bool valor;
        ~Restaura() { bGravaLog = valor; }
    } restaura{gravava};
    ui::CreateForm(FmPrincipalLog).ShowModal();
    delete FmPrincipalLog;
    TrimAppMemorySize();
    return true;
}
