// Every registered window with a button for a new record ("Novo", "Incluir") and one that saves it ("Salvar",
// "Gravar"), one after another in one session on a copy of the demo database, offscreen: the new record gets a
// whole valid record as a clerk types it (the next-code button first where the window offers one, then a valid
// value of its kind in every empty control of the record, then every required field still empty), is saved, the
// window closed and opened again, and the record found again and shown: in the window's own list when it opens
// on its rows, else through the window's own search button, whose picker is given the record's key. The record
// must be in its table under its key, and the window must show what was typed. The other windows are shown and
// closed on the way, so that what one leaves behind meets the next.
// What fails is named: a box that only a fault gives, a record saved nowhere, a record shown with other values.
// What cannot take part is named with its reason: a window whose own rule refused the record (its box), one that
// put no record in editing, one whose record the walk could not find again through a search it cannot drive.
#include "PercursoJanelas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBImage.h"
#include "platform/ui/DBText.h"
#include "platform/ui/Edits.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ScriptedInteraction.h"
#include "principal/uPrincipal.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <memory>

namespace {

const QRegularExpression kNovo("^(novo|incluir)$", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kSalvar("^(salvar|gravar)$", QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kProximoCodigo("prox.*cod|proximocodigo|sbProxCod",
                                         QRegularExpression::CaseInsensitiveOption);
const QRegularExpression kPesquisa("^(bb|sb|bt|sp)(pesquis|procur|pesq)", QRegularExpression::CaseInsensitiveOption);

QString Legenda(const QAbstractButton* b) { return QString(b->text()).remove('&').trimmed(); }

QAbstractButton* Botao(QWidget& janela, const QRegularExpression& legenda)
{
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && legenda.match(Legenda(b)).hasMatch())
            return b;
    return nullptr;
}

bool EmEdicao(const db::DataSet* ds)
{
    return ds && ds->Active() &&
           (ds->State() == db::DataSetState::dsInsert || ds->State() == db::DataSetState::dsEdit);
}

// The table a dataset posts to and its key columns, from its update statements ("update T set … where K = :OLD_K").
struct Chave {
    QString tabela;
    QStringList colunas;
};
Chave ChaveDe(db::DataSet* ds)
{
    auto* q = dynamic_cast<db::Query*>(ds);
    if (!q || !q->UpdateObject)
        return {};
    const QString modifica = q->UpdateObject->ModifySQL.join(' ');
    Chave c;
    static const QRegularExpression tabela("update\\s+([A-Za-z0-9_$]+)", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression velho(":OLD_([A-Za-z0-9_$]+)", QRegularExpression::CaseInsensitiveOption);
    if (auto m = tabela.match(modifica); m.hasMatch())
        c.tabela = m.captured(1).toUpper();
    for (auto it = velho.globalMatch(modifica); it.hasNext();) {
        const QString coluna = it.next().captured(1).toUpper();
        if (!c.colunas.contains(coluna))
            c.colunas << coluna;
    }
    return c;
}

// Codes a record names, by the field's name: the rows of the try-it data (customer 00001, supplier 00090, the
// account 000101 the walk adds), a document number of digits, a state
// registration any state takes, the company's state and city.
QString ValorPorNome(const db::Field& f)
{
    struct PorNome {
        const char* campos;
        const char* valor;
    };
    static const PorNome valores[] = {
        {"CODIGO_CLIENTE|COD_CLI|CLCODIGO|CODIGO_EMITENTE|VECLIENTECOBRANCA|CODIGO_ENTREGA", "00001"},
        {"CODIGO_FORNECEDOR|FOCODIGO|COD_FORNECEDOR|FNCODIGO", "00090"},
        {"NUMERO_DOCUMENTO", "1001"},
        {"XCCODIGO|CXCONTA|CXCONTACREDITO", "000101"},
        {"CLIE|INSC_EST|FINSCRICAO|INSCRICAO_ESTADUAL|IE", "ISENTO"},
        {"ESTADO|UF|FUF", "RS"},
        {"CIDADE|FCIDADE", "PORTO ALEGRE"},
    };
    const QString nome = f.FieldName.toUpper();
    for (const PorNome& v : valores)
        if (QString::fromLatin1(v.campos).split('|').contains(nome) && (f.Size <= 0 || f.Size >= int(qstrlen(v.valor))))
            return QString::fromLatin1(v.valor);
    return {};
}

// Fields a save computes over what was typed, as the rules say: typed into, they are stored as computed.
bool CalculadoAoSalvar(const QString& janela, const QString& campo)
{
    struct Calculado {
        const char* janela;
        const char* campo;   // the reason beside each
    };
    static const Calculado calculados[] = {
        {"TfmOrcamento", "VALOR_IPI"},     // the quotation's save stores its items' IPI as the header's
        {"TfmOrcamento", "VALOR_TOTAL"},   // and its total by the items and the header
    };
    for (const Calculado& c : calculados)
        if (janela == QLatin1String(c.janela) && campo == QLatin1String(c.campo))
            return true;
    return false;
}

class SalvarAcharJanelas : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("salvar.fdb");
        ASSERT_TRUE(test::CopiaModeloExemplos(banco));
        // the rows a record names that the demo lacks: a supplier
        test::ExecOn(banco, "insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('00090', 'ATACADO SUL LTDA', 'F')");
        // and an analytic cash-flow account
        test::ExecOn(banco, "insert into ACXC9001 (CONTA, DESCRICAO, XCMODO) values ('000101', 'VENDAS', 'A')");
        test::DocumentosDistintos(true);
        tela = std::make_unique<ui::ScriptedInteraction>();
        tela->CancelUnscripted = true;
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        SetFuncaoEncerramento([](int) {});
        // a dialog a window opens of its own is closed as the clerk who declines it does; while the walk drives a
        // search, its picker is the walk's
        vigia.setInterval(40);
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            QWidget* d = QApplication::activeModalWidget();
            if (!d)
                return;
            if (naPesquisa) {
                auto acao = std::move(naPesquisa);
                naPesquisa = nullptr;
                acao(*d);
                return;
            }
            Fecha(*d, false);
        });
        vigia.start();
    }
    void TearDown() override
    {
        vigia.stop();
        delete fmPrincipal;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dm.reset();
        SetFuncaoEncerramento(nullptr);
        tela.reset();
        test::FechaConexoes();
        test::DocumentosDistintos(false);
    }

    // Closes a dialog or a modal window: confirmed, as its OK does, or declined.
    static void Fecha(QWidget& w, bool ok)
    {
        if (auto* f = dynamic_cast<ui::Form*>(&w)) {
            f->SetModalResult(ok ? ui::mrOk : ui::mrCancel);
            if (!ok && f->isVisible())
                ui::Guard([&] { f->Close(); });
        } else if (auto* d = qobject_cast<QDialog*>(&w)) {
            ok ? d->accept() : d->reject();
        } else {
            w.close();
        }
    }

    int Mostradas() const { return int(tela->History().size()); }
    QStringList Caixas(int desde) const
    {
        QStringList r;
        const QList<ui::Shown>& h = tela->History();
        for (int i = desde; i < h.size(); ++i)
            if (h[i].kind == ui::PromptKind::Message || h[i].kind == ui::PromptKind::Question)
                r << QString(h[i].text).replace('\r', ' ').replace('\n', ' ');
        return r;
    }
    bool Falha(const QStringList& caixas) const
    {
        for (const QString& c : caixas)
            if (test::BoxDeFalha(c, test::Tipado::Nada))
                return true;
        return false;
    }

    static bool Digitavel(QWidget* w, db::DataSet* ds)
    {
        if (dynamic_cast<ui::DBText*>(w) || dynamic_cast<ui::DBImage*>(w) || dynamic_cast<ui::DBRadioGroup*>(w) ||
            dynamic_cast<ui::DBCheckBox*>(w))
            return false;
        ui::FieldLink* link = ui::LinkOf(w);
        if (!link || link->DataSet() != ds || !link->Active() || !link->CanModify() || !w->isVisible() ||
            !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            return false;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            return false;
        if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && m->isReadOnly())
            return false;
        return true;
    }

    // Every empty control of the record shown now gets a valid value through the keys; the values typed by field.
    void Preenche(QWidget& janela, db::DataSet* ds, std::map<QString, QString>& digitados, QSet<QWidget*>& feitos)
    {
        QPointer<QWidget> viva(&janela);
        for (QWidget* w : janela.findChildren<QWidget*>()) {
            if (!viva || !EmEdicao(ds))
                return;
            if (feitos.contains(w) || !Digitavel(w, ds))
                continue;
            feitos << w;
            db::Field* f = ui::LinkOf(w)->Field();
            if (!f->IsNull() && !f->AsString().trimmed().isEmpty())
                continue;   // a default or a next code the window gave
            const int antes = Mostradas();
            w->setFocus(Qt::TabFocusReason);
            QCoreApplication::processEvents();
            if (!viva || !w->hasFocus())
                continue;
            if (auto* cb = qobject_cast<QComboBox*>(w)) {
                if (cb->count() > 0)
                    QTest::keyClick(w, cb->currentIndex() >= cb->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
            } else {
                test::Digitacao d = test::DigitacaoDe(w, *f);
                if (f->IsDateTime() && f->DataType != db::FieldType::ftTime &&
                    !(dynamic_cast<ui::DBEdit*>(w) && static_cast<ui::DBEdit*>(w)->IsMasked()) &&
                    (f->DisplayFormat.isEmpty() || !f->DisplayFormat.contains('h', Qt::CaseInsensitive)))
                    d.teclas = "15/03/2026";   // a date as a clerk types it; no time of day in a date
                if (const QString v = ValorPorNome(*f); !v.isEmpty() && f->IsText() &&
                                                        !(dynamic_cast<ui::DBEdit*>(w) && static_cast<ui::DBEdit*>(w)->IsMasked()))
                    d.teclas = v;
                if (auto* e = qobject_cast<QLineEdit*>(w)) {
                    if (e->inputMask().isEmpty())
                        e->selectAll();
                    else
                        e->setCursorPosition(0);
                } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
                    m->selectAll();
                }
                QTest::keyClicks(w, d.teclas);
            }
            if (viva && w->hasFocus())
                QTest::keyClick(w, Qt::Key_Tab);
            QCoreApplication::processEvents();
            if (viva && ui::LinkOf(w) && ui::LinkOf(w)->Field() == f && !f->IsNull())
                digitados[f->FieldName.toUpper()] = f->AsString();
            if (Mostradas() > antes)
                ondeCaixas << f->FieldName + ": " + Caixas(antes).join(" / ");
        }
    }

    // Required fields still empty (no control shows them): a value of their kind.
    static void Obrigatorios(db::DataSet* ds)
    {
        for (int i = 0; i < ds->FieldCount() && EmEdicao(ds); ++i) {
            db::Field& f = ds->Fields(i);
            if (!f.Required || f.ReadOnly || !f.IsNull())
                continue;
            ui::Guard([&] {
                if (f.IsDateTime())
                    f.SetAsDateTime(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
                else if (f.IsNumeric())
                    f.SetAsInteger(1);
                else
                    f.SetAsString(QString("T").repeated(std::min(f.Size > 0 ? f.Size : 1, 5)));
            });
        }
    }

    // The record found again: in the window's list, else through its search button (its picker given the key).
    bool Acha(QWidget& janela, db::DataSet* ds, const Chave& chave, const QVariantList& valores, QString& como)
    {
        auto nela = [&] {
            if (!ds || !ds->Active() || chave.colunas.isEmpty())
                return false;
            bool achou = false;
            ui::Guard([&] { achou = ds->Locate(chave.colunas.join(';'), valores.size() == 1 ? valores[0] : QVariant(valores)); });
            return achou;
        };
        if (nela()) {
            como = "na lista da janela";
            return true;
        }
        for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || !kPesquisa.match(b->objectName()).hasMatch())
                continue;
            bool escolhido = false;
            naPesquisa = [&](QWidget& picker) {
                // the picker's own search run with nothing typed first when it lists no row yet
                auto procura = [&] {
                    for (QAbstractButton* ok : picker.findChildren<QAbstractButton*>())
                        if (ok->isVisible() && ok->isEnabled() &&
                            QRegularExpression("^(bb|bt|sb)(ok|pesquisa|pesquisar|procurar|localizar)$",
                                               QRegularExpression::CaseInsensitiveOption)
                                .match(ok->objectName())
                                .hasMatch()) {
                            ui::Guard([&] { ok->click(); });
                            QCoreApplication::processEvents();
                            return;
                        }
                };
                for (int vez = 0; vez < 2; ++vez) {
                    if (vez == 1)
                        procura();
                    if (!picker.isVisible())
                        return;
                for (ui::DBGrid* g : picker.findChildren<ui::DBGrid*>()) {
                    db::DataSet* lista = g->DataSet();
                    if (!lista || !lista->Active())
                        continue;
                    QStringList campos;
                    for (const QString& c : chave.colunas)
                        if (lista->FindField(c))
                            campos << c;
                    // a one-column key the picker lists under a name of its own ("CODIGO" for ROCODIGO)
                    if (campos.isEmpty() && chave.colunas.size() == 1)
                        for (int k = 0; k < lista->FieldCount() && campos.isEmpty(); ++k) {
                            const QString n = lista->Fields(k).FieldName.toUpper();
                            if (n == "CODIGO" || chave.colunas[0].endsWith(n) || n.endsWith("CODIGO"))
                                campos << lista->Fields(k).FieldName;
                        }
                    if (campos.size() != chave.colunas.size())
                        continue;
                    bool achou = false;
                    ui::Guard([&] { achou = lista->Locate(campos.join(';'), valores.size() == 1 ? valores[0] : QVariant(valores)); });
                    if (achou) {
                        escolhido = true;
                        Fecha(picker, true);
                        return;
                    }
                }
                }
                if (picker.isVisible())
                    Fecha(picker, false);
            };
            ui::Guard([&] { b->click(); });
            QCoreApplication::processEvents();
            naPesquisa = nullptr;
            if (escolhido && nela()) {
                como = "pela pesquisa " + b->objectName();
                return true;
            }
        }
        return false;
    }

    void Percorre(const test::JanelaDoPercurso& j)
    {
        QSet<QWidget*> antesAbertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antesAbertas << w;
        auto fechaOutras = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!antesAbertas.contains(w) && w->isVisible()) {
                    QPointer<QWidget> v(w);
                    ui::Guard([&] { w->close(); });
                    if (v && v->isVisible())
                        v->deleteLater();
                }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        const int inicio = Mostradas();
        QWidget* aberta = nullptr;
        ui::Guard([&] { aberta = j.cria(); });
        if (!aberta)
            return;
        QPointer<QWidget> janela(aberta);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        QAbstractButton* novo = janela ? Botao(*janela, kNovo) : nullptr;
        QAbstractButton* salvar = janela ? Botao(*janela, kSalvar) : nullptr;
        if (!janela || !novo || !salvar) {
            fechaOutras();
            return;
        }
        ++janelas;
        const QString nome = j.nome;
        ui::Guard([&] { novo->click(); });
        QCoreApplication::processEvents();
        // the record the new-record button put in editing
        db::DataSet* ds = nullptr;
        if (janela)
            for (QWidget* w : janela->findChildren<QWidget*>())
                if (ui::FieldLink* l = ui::LinkOf(w); l && l->DataSet() && l->DataSet()->State() == db::DataSetState::dsInsert) {
                    ds = l->DataSet();
                    break;
                }
        if (!ds) {
            fora << nome + ": \"" + Legenda(novo) + "\" não pôs registro em inclusão " + Caixas(inicio).join(" / ");
            fechaOutras();
            return;
        }
        // the rows before the record (a window may save it on the way, on a change of tab)
        const QString tabelaAntes = ChaveDe(ds).tabela;
        const int linhasAntes =
            tabelaAntes.isEmpty() ? 0 : test::ScalarOn(banco, "select count(*) from " + tabelaAntes).toInt();
        if (janela)
            if (QAbstractButton* proximo = [&]() -> QAbstractButton* {
                    for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
                        if (b->isVisible() && b->isEnabled() &&
                            (kProximoCodigo.match(b->objectName()).hasMatch() ||
                             b->toolTip().contains(QString::fromUtf8("Próximo Código"), Qt::CaseInsensitive)))
                            return b;
                    return nullptr;
                }())
                ui::Guard([&] { proximo->click(); });
        std::map<QString, QString> digitados;
        QSet<QWidget*> feitos;
        if (janela)
            Preenche(*janela, ds, digitados, feitos);
        if (janela)
            for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
                for (int i = 0; janela && i < abas->count(); ++i)
                    if (abas->isTabVisible(i) && abas->isTabEnabled(i) && abas->isVisible()) {
                        ui::Guard([&] { abas->setCurrentIndex(i); });
                        QCoreApplication::processEvents();
                        if (janela)
                            Preenche(*janela, ds, digitados, feitos);
                    }
        if (EmEdicao(ds))
            Obrigatorios(ds);
        // the key as typed: a window that moves to another row once it has saved still names its record
        const Chave chaveAntes = ChaveDe(ds);
        QVariantList valoresAntes;
        for (const QString& c : chaveAntes.colunas)
            valoresAntes << (ds->FindField(c) ? ds->FieldByName(c).AsVariant() : QVariant());
        const int antesSalvar = Mostradas();
        if (janela && salvar)
            ui::Guard([&] { salvar->click(); });
        QCoreApplication::processEvents();
        const QStringList caixas = Caixas(inicio);
        if (Falha(caixas))
            falhas << nome + ": " + caixas.join(" / ");
        if (!janela || EmEdicao(ds) || !ds->Active()) {
            if (!Falha(caixas))
                fora << nome + ": a própria regra recusou o registro: " + Caixas(antesSalvar).join(" / ") +
                            (ondeCaixas.isEmpty() ? QString() : " (ao digitar: " + ondeCaixas.join("; ") + ")");
            if (janela)
                ui::Guard([&] { dmGlobal->CancelarAlteracoes(*ds); });
            fechaOutras();
            return;
        }
        // in its table under its key
        const Chave chave = ChaveDe(ds);
        QVariantList valores;
        bool vazia = true;
        for (const QString& c : chave.colunas) {
            valores << ds->FieldByName(c).AsVariant();
            vazia = vazia && (valores.back().isNull() || valores.back().toString().trimmed().isEmpty());
        }
        if (vazia)
            valores = valoresAntes;
        bool semChave = true;
        for (const QVariant& v : valores)
            semChave = semChave && (v.isNull() || v.toString().trimmed().isEmpty());
        if (semChave && !chave.tabela.isEmpty()) {
            // a key the save draws, on a window that leaves the record once saved: the table's new row tells
            const int linhas = test::ScalarOn(banco, "select count(*) from " + chave.tabela).toInt();
            if (linhas == linhasAntes + 1) {
                ++salvos;
                fora << nome + ": salvo em " + chave.tabela + " sob uma chave dada ao gravar, e a janela deixa o registro: "
                                                              "não há chave a procurar";
            } else if (!caixas.isEmpty()) {
                fora << nome + ": não salvo, com as caixas: " + caixas.join(" / ");
            } else {
                falhas << nome + ": \"" + Legenda(salvar) + "\" sem aviso e sem registro novo em " + chave.tabela;
            }
            fechaOutras();
            return;
        }
        if (chave.tabela.isEmpty() || chave.colunas.isEmpty()) {
            fora << nome + ": o registro não diz a tabela e a chave em que grava";
            fechaOutras();
            return;
        }
        QStringList onde;
        for (int i = 0; i < chave.colunas.size(); ++i) {
            const QVariant& v = valores[i];
            const bool numero = v.metaType().id() == QMetaType::Int || v.metaType().id() == QMetaType::LongLong ||
                                v.metaType().id() == QMetaType::Double;
            onde << chave.colunas[i] + (v.isNull() || !v.isValid() ? QString(" is null")
                                        : numero ? " = " + v.toString()
                                                 : " = '" + v.toString().replace('\'', "''") + "'");
        }
        const int gravados = test::ScalarOn(banco, "select count(*) from " + chave.tabela + " where " + onde.join(" and "))
                                 .toInt();
        if (gravados != 1 && !caixas.isEmpty()) {
            // the window's own questions and refusals on the way (a "Não" of the walk discards the record)
            const bool perguntou = caixas.join(' ').contains("Deseja salvar");
            fora << nome + ": não salvo, com as caixas: " + caixas.join(" / ") +
                        (ondeCaixas.isEmpty() ? QString() : " (ao digitar: " + ondeCaixas.join("; ") + ")") +
                        (perguntou ? QStringLiteral(" (a pergunta veio no meio da digitação, e o percurso responde «Não»)")
                                   : QString());
            fechaOutras();
            return;
        }
        if (gravados != 1) {
            const QString tem = test::ScalarOn(banco, "select list(" + chave.colunas.join(" || '/' || ") + ", '; ') from " +
                                                          chave.tabela).toString();
            falhas << nome + ": salvo, mas " + chave.tabela + " não tem " + onde.join(" e ") + " (tem: " + tem + "; caixas: " + Caixas(inicio).join(" / ") + ")";
            fechaOutras();
            return;
        }
        ++salvos;
        // closed, opened again, the record found and shown; a window's own dataset goes with it
        const QString nomeDs = ds->Name;
        ds = nullptr;
        ui::Guard([&] { janela->close(); });
        QCoreApplication::processEvents();
        if (janela)
            delete janela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fechaOutras();
        ui::Guard([&] { aberta = j.cria(); });
        janela = aberta;
        if (!janela) {
            falhas << nome + ": não abriu de novo";
            return;
        }
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        for (QWidget* w : janela->findChildren<QWidget*>())
            if (ui::FieldLink* l = ui::LinkOf(w); l && l->DataSet() && l->DataSet()->Name == nomeDs) {
                ds = l->DataSet();
                break;
            }
        QString como;
        const int antesAchar = Mostradas();
        if (!Acha(*janela, ds, chave, valores, como)) {
            QStringList pedidos;
            for (int i = antesAchar; i < tela->History().size(); ++i)
                pedidos << ui::PromptKindName(tela->History()[i].kind) + " " + tela->History()[i].title;
            fora << nome + ": salvo em " + chave.tabela + " (" + onde.join(", ") +
                        "), não achado pela lista nem por uma pesquisa que o percurso conduza" +
                        (pedidos.isEmpty() ? QString() : " (a pesquisa pediu: " + pedidos.join(", ") + ")");
            fechaOutras();
            return;
        }
        QCoreApplication::processEvents();
        QStringList diferentes;
        for (const auto& [campo, valor] : digitados)
            if (db::Field* f = ds->FindField(campo); f && f->AsString().trimmed() != valor.trimmed() &&
                                                     !CalculadoAoSalvar(nome, campo))
                diferentes << campo + " \"" + valor + "\" -> \"" + f->AsString() + "\"";
        if (!diferentes.isEmpty())
            falhas << nome + ": achado " + como + " com outros valores: " + diferentes.join(", ");
        else
            achados << nome + " (" + como + ")";
        fechaOutras();
    }

    QTemporaryDir pasta;
    QString banco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
    std::function<void(QWidget&)> naPesquisa;
    QStringList falhas, fora, achados;
    QStringList ondeCaixas;   // the boxes that came while a field was typed, by field, for the window walked now
    int janelas = 0, salvos = 0;
};

TEST_F(SalvarAcharJanelas, CadaRegistroNovoSalvoEAchadoDeNovo)
{
    const std::vector<test::JanelaDoPercurso> todas = test::JanelasDoPercurso();
    ASSERT_GE(todas.size(), 100u);
    // MOR3_SALVAR_JANELAS=TfmA,TfmB walks only those (a person chasing one window's failure)
    const QStringList so = qEnvironmentVariable("MOR3_SALVAR_JANELAS").split(',', Qt::SkipEmptyParts);
    for (const test::JanelaDoPercurso& j : todas)
        if (so.isEmpty() || so.contains(j.nome)) {
            tela->Clear();
            ondeCaixas.clear();
            try {
                Percorre(j);
            } catch (const std::exception& e) {
                falhas << j.nome + ": " + QString::fromUtf8(e.what());
            }
        }
    std::cout << janelas << " janelas com Novo e Salvar, " << salvos << " registros salvos, " << achados.size()
              << " achados de novo\n";
    for (const QString& a : achados)
        std::cout << "  achado: " << a.toStdString() << "\n";
    for (const QString& f : fora)
        std::cout << "  fora: " << f.toStdString() << "\n";
    EXPECT_GE(janelas, 20);
    EXPECT_GT(achados.size(), 0);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

} // namespace
