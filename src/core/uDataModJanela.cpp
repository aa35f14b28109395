// Window layouts (one file per window and user), station lines of "ArqCam.ini" and the postal-code database.
#include "core/uDataMod.h"
#include "core/uDataModInterno.h"
#include "core/uExcecao.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTableView>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <utility>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QStringLiteral>

namespace {

const char* const propriedadeDvControl = "mor3_dvcontrol";
const char* const nomeEditorDesenho = "mor3_editordesenho";

bool NoLayout(QLayout* l, const QWidget* w)
{
    if (!l)
        return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w || NoLayout(item->layout(), w))
            return true;
    }
    return false;
}

// A control placed where the form puts it: not one a layout places again, nor a bar of the window (the
// design mode itself is switched off from a toolbar).
bool Movel(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<QMenuBar*>(p) || qobject_cast<QToolBar*>(p) || qobject_cast<QStatusBar*>(p))
            return false;
    QWidget* pai = w->parentWidget();
    return pai && !w->isWindow() && !qobject_cast<QMainWindow*>(pai) && !NoLayout(pai->layout(), w);
}

// Design mode: a marked control follows a left-button drag, or grows from its lower-right corner. Mouse
// events of a marked control are consumed while it is on, so nothing is clicked or typed by mistake.
class EditorDesenho final : public QObject {
public:
    explicit EditorDesenho(QWidget* janela) : QObject(janela) { setObjectName(nomeEditorDesenho); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->property(propriedadeDvControl).toBool() || !Movel(w))
            return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() != Qt::LeftButton)
                return false;
            const QPoint p = m->position().toPoint();
            alvo_ = w;
            inicio_ = m->globalPosition().toPoint();
            geometria_ = w->geometry();
            redimensiona_ = p.x() >= w->width() - canto && p.y() >= w->height() - canto;
            w->setCursor(redimensiona_ ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            if (alvo_ != w || !(m->buttons() & Qt::LeftButton))
                return false;
            const QPoint d = m->globalPosition().toPoint() - inicio_;
            if (redimensiona_)
                w->resize(std::max(minimo, geometria_.width() + d.x()), std::max(minimo, geometria_.height() + d.y()));
            else
                w->move(geometria_.topLeft() + d);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (alvo_ != w)
                return false;
            w->unsetCursor();
            alvo_ = nullptr;
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

private:
    static constexpr int canto = 6, minimo = 4;
    QPointer<QWidget> alvo_;
    QPoint inicio_;
    QRect geometria_;
    bool redimensiona_ = false;
};

bool PersonalizacaoLigada(const TdmGlobal& dm, bool forcar)
{
    return forcar || dm.ParamEmpresa("UGDRAVECONTROL").trimmed().toUpper() == "S";
}

QHeaderView* Cabecalho(QWidget* w)
{
    if (auto* t = qobject_cast<QTableView*>(w))
        return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(w))
        return t->header();
    return nullptr;
}

QList<QWidget*> ControlesComNome(QWidget* janela)
{
    QList<QWidget*> r;
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            r << w;
    return r;
}

// The tab set whose page the widget is, and the page's index; nullptr for any other widget. A page's
// visibility in a layout is its tab's: the page widget itself is hidden whenever another tab is current.
QTabWidget* AbasDaPagina(QWidget* w, int& indice)
{
    QWidget* pilha = w->parentWidget();
    auto* abas = pilha ? qobject_cast<QTabWidget*>(pilha->parentWidget()) : nullptr;
    indice = abas ? abas->indexOf(w) : -1;
    return indice >= 0 ? abas : nullptr;
}

bool Visivel(QWidget* w, QWidget* janela)
{
    int i = -1;
    if (QTabWidget* abas = AbasDaPagina(w, i))
        return abas->isTabVisible(i);
    return w->isVisibleTo(janela) || !w->isHidden();
}

void DefineVisivel(QWidget* w, bool visivel)
{
    int i = -1;
    if (QTabWidget* abas = AbasDaPagina(w, i))
        abas->setTabVisible(i, visivel);
    else
        w->setVisible(visivel);
}

EditorDesenho* EditorDaJanela(QWidget* janela)
{
    return dynamic_cast<EditorDesenho*>(janela->findChild<QObject*>(nomeEditorDesenho, Qt::FindDirectChildrenOnly));
}

} // namespace

QString TdmGlobal::ArquivoConfiguracaoJanela(QWidget* janela, const QString& sufixo) const
{
    QString pasta = sCaminhoDrvCtr.trimmed().isEmpty() ? sCaminhoSistema + "DrvCtr/" : sCaminhoDrvCtr;
    if (!pasta.endsWith('/'))
        pasta += '/';
    const QString usuario = IbUserName.trimmed().isEmpty() ? QStringLiteral("SEMUSUARIO") : IbUserName.trimmed();
    return pasta + usuario + "/" + janela->objectName() + sufixo + ".ini";
}

bool TdmGlobal::SalvarConfiguracaoJanela(QWidget* janela, bool modoDesenho, bool forcar, const QString& sufixo)
{
    Q_UNUSED(modoDesenho);
    if (!janela || bNaoGravarArquivo || !PersonalizacaoLigada(*this, forcar))
        return false;
    const QString arquivo = ArquivoConfiguracaoJanela(janela, sufixo);
    try {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile::remove(arquivo);
        QSettings s(arquivo, QSettings::IniFormat);
        s.beginGroup(janela->objectName());
        s.setValue("Geometria", janela->geometry());
        s.setValue("Titulo", janela->windowTitle());
        s.endGroup();
        for (QWidget* w : ControlesComNome(janela)) {
            s.beginGroup(w->objectName());
            s.setValue("Geometria", w->geometry());
            s.setValue("Visivel", Visivel(w, janela));
            s.setValue("Habilitado", w->isEnabled());
            s.setValue("Fonte", w->font().toString());
            s.setValue("Cor", w->palette().color(QPalette::WindowText).name());
            if (auto* l = qobject_cast<QLabel*>(w))
                s.setValue("Texto", l->text());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                s.setValue("Texto", b->text());
                if (b->isCheckable())
                    s.setValue("Marcado", b->isChecked());
            }
            if (auto* e = qobject_cast<QLineEdit*>(w))
                s.setValue("SomenteLeitura", e->isReadOnly());
            if (auto* c = qobject_cast<QComboBox*>(w))
                s.setValue("Indice", c->currentIndex());
            if (auto* t = qobject_cast<QTabWidget*>(w))
                s.setValue("Indice", t->currentIndex());
            if (QHeaderView* h = Cabecalho(w))
                s.setValue("Colunas", h->saveState());
            s.endGroup();
        }
        s.sync();
        return s.status() == QSettings::NoError;
    } catch (const std::exception& e) {
        TratarExcecaoBanco("SalvarConfiguracaoJanela", e, arquivo);
        return false;
    }
}

bool TdmGlobal::CarregarConfiguracaoJanela(QWidget* janela, bool modoDesenho, bool forcar, const QString& sufixo)
{
    if (!janela || !PersonalizacaoLigada(*this, forcar))
        return false;
    const QString arquivo = ArquivoConfiguracaoJanela(janela, sufixo);
    bool aplicado = false;
    if (QFileInfo::exists(arquivo)) {
        QSettings s(arquivo, QSettings::IniFormat);
        s.beginGroup(janela->objectName());
        if (s.contains("Geometria")) {
            janela->setGeometry(s.value("Geometria").toRect());
            aplicado = true;
        }
        if (s.contains("Titulo"))
            janela->setWindowTitle(s.value("Titulo").toString());
        s.endGroup();
        for (QWidget* w : ControlesComNome(janela)) {
            if (!s.childGroups().contains(w->objectName()))
                continue;
            s.beginGroup(w->objectName());
            aplicado = true;
            int pagina = -1;
            if (s.contains("Geometria") && !AbasDaPagina(w, pagina))
                w->setGeometry(s.value("Geometria").toRect());
            if (s.contains("Visivel"))
                DefineVisivel(w, s.value("Visivel").toBool());
            if (s.contains("Habilitado"))
                w->setEnabled(s.value("Habilitado").toBool());
            if (s.contains("Fonte")) {
                QFont f;
                if (f.fromString(s.value("Fonte").toString()))
                    w->setFont(f);
            }
            if (s.contains("Cor")) {
                QPalette p = w->palette();
                p.setColor(QPalette::WindowText, QColor(s.value("Cor").toString()));
                w->setPalette(p);
            }
            if (auto* l = qobject_cast<QLabel*>(w); l && s.contains("Texto"))
                l->setText(s.value("Texto").toString());
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                if (s.contains("Texto"))
                    b->setText(s.value("Texto").toString());
                if (b->isCheckable() && s.contains("Marcado"))
                    b->setChecked(s.value("Marcado").toBool());
            }
            if (auto* e = qobject_cast<QLineEdit*>(w); e && s.contains("SomenteLeitura"))
                e->setReadOnly(s.value("SomenteLeitura").toBool());
            if (auto* c = qobject_cast<QComboBox*>(w); c && s.contains("Indice"))
                c->setCurrentIndex(std::min(s.value("Indice").toInt(), c->count() - 1));
            if (auto* t = qobject_cast<QTabWidget*>(w); t && s.contains("Indice"))
                t->setCurrentIndex(s.value("Indice").toInt());
            if (QHeaderView* h = Cabecalho(w); h && s.contains("Colunas"))
                h->restoreState(s.value("Colunas").toByteArray());
            s.endGroup();
        }
    }
    if (modoDesenho) {
        auto* editor = EditorDaJanela(janela);
        if (!editor)
            editor = new EditorDesenho(janela);
        for (QWidget* w : ControlesComNome(janela)) {
            w->setProperty(propriedadeDvControl, true);
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            w->removeEventFilter(editor);   // once, also when design mode is asked twice
            w->installEventFilter(editor);
        }
    }
    return aplicado;
}

void TdmGlobal::DesativarDraveControlControle(QWidget* janela)
{
    if (!janela)
        return;
    auto* editor = EditorDaJanela(janela);
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (w->property(propriedadeDvControl).toBool()) {
            w->setProperty(propriedadeDvControl, false);
            w->setContextMenuPolicy(Qt::DefaultContextMenu);
            if (editor)
                w->removeEventFilter(editor);
        }
    delete editor;
}

QString TdmGlobal::RetornaLinhaArquivo(const QString& arquivo, int linha)
{
    const QString caminho = QFileInfo(arquivo).isAbsolute() ? arquivo : ArquivoPrograma(arquivo);
    const QString r = linha < 0 ? QString() : LerLinhasArquivo(caminho).value(linha);
    Log("[TdmGlobal.RetornaLinhaArquivo]", caminho + " linha " + QString::number(linha) + " Resultado:" + r);
    return r;
}

// ---------------------------------------------------------------- postal-code database
QString TdmGlobal::CEPRetornarCaminhoDados()
{
    return LerLinhasArquivo(ArquivoPrograma("ArqCam.ini")).value(10).trimmed();
}

bool TdmGlobal::GravaLinhasArqCam(int minimoLinhas, const QList<std::pair<int, QString>>& valores,
                                  const QString& rotina)
{
    const QString arquivo = ArquivoPrograma("ArqCam.ini");
    bool utf8 = false;
    QStringList linhas = LerLinhasArquivo(arquivo, &utf8);
    for (const auto& [linha, valor] : valores)
        minimoLinhas = std::max(minimoLinhas, linha + 1);
    while (linhas.size() < minimoLinhas)
        linhas << QString();
    for (const auto& [linha, valor] : valores)
        linhas[linha] = valor;
    if (bNaoGravarArquivo || ArgumentosLinhaComando.value(1).compare("-NaoGravar", Qt::CaseInsensitive) == 0) {
        Log('[' + rotina + ']', "Arquivo não gravado (-NaoGravar): " + arquivo);
        return false;
    }
    if (!GravarLinhasArquivo(arquivo, linhas, utf8)) {   // back in the encoding it was read in
        TratarExcecaoBanco(rotina, nullptr, QStringLiteral("Falha ao gravar ") + arquivo);
        return false;
    }
    return true;
}

void TdmGlobal::CEPGravarCaminhoDados(const QString& caminho)
{
    GravaLinhasArqCam(20, {{9, "[Banco_Dados_CEP]"}, {10, caminho}}, "CEPGravarCaminhoDados");
}

bool TdmGlobal::CEPConectarBaseDadosCEP(db::Database& banco)
{
    try {
        if (banco.Connected())
            banco.Close();
        const QString usuario = dm::Configuracao("CEP/Usuario", "SYSDBA").toString();
        const QString senha = dm::Configuracao("CEP/Senha", QString()).toString();
        banco.Params = QStringList{"user_name=" + usuario, "password=" + senha, "lc_ctype=iso8859_1"};
        QString caminho = CEPRetornarCaminhoDados();
        if (caminho.trimmed().isEmpty())
            caminho = ArquivoPrograma("cep.gdb");
        banco.DatabaseName = caminho;
        banco.Open();
        return true;
    } catch (const std::exception& e) {
        Log("[CEPConectarBaseDadosCEP]", db::ExceptionMessage(e));
        return false;
    }
}
