// Every window the module registers and every box other windows open, on a copy of the demo database, offscreen,
// typed into as a clerk types: its "Novo" (else its "Alterar") pressed first, then on every tab page each
// visible, enabled data-aware control gets a valid value of its field's kind through the keys and is left with
// Tab; no box may come from the data layer or from a control refusing that value, the field must hold the value
// and the control show it back in the field's format. A box of the window's own (a code that must exist, a rule of
// its own) counts as the window's refusal and is named. Every data grid gets ↓ and Insert. A window added later
// is walked without a line here.
#include "CaixasJanelas.h"
#include "core/uDataMod.h"
#include "core/uExcecao.h"
#include "core/uJanelasModulo.h"
#include "platform/db/FieldFormat.h"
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
#include "shared/uTesteAutomatizado.h"
#include "support/ModeloNovoBanco.h"
#include "support/SessaoTeste.h"
#include "support/TestDatabase.h"
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QModelIndex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

constexpr int kPartes = 6;   // the windows are walked in this many parts, each on a database of its own

struct JanelaDoPercurso {
    QString nome;
    std::function<QWidget*()> cria;
};

// The registered windows, the automated test's own and the boxes other windows open, each once, by name.
std::vector<JanelaDoPercurso> Janelas()
{
    std::vector<JanelaDoPercurso> r;
    QSet<QString> vistas;
    for (const QString& classe : JanelasModuloRegistradas()) {
        vistas << classe;
        r.push_back({classe, [classe] { return static_cast<QWidget*>(NovaJanelaModulo(classe)); }});
    }
    for (const QString& nome : JanelasTeste())
        if (!vistas.contains(nome) && !JanelaModuloRegistrada(nome)) {
            vistas << nome;
            r.push_back({nome, [nome] { return CriaJanelaTeste(nome); }});
        }
    for (const test::Caixa& c : test::CaixasDasJanelas())
        if (!vistas.contains(QString::fromUtf8(c.nome))) {
            auto abre = c.abre;
            r.push_back({QString::fromUtf8(c.nome), [abre] { return static_cast<QWidget*>(abre()); }});
        }
    return r;
}

// What kind of value the walk typed where a box came up: a refusal saying it is no date, or no number, is a fault
// only where the walk typed a date, or a number.
enum class Tipado { Nada, Numero, Data };

// A box that only a fault gives for a valid value: the data layer's words (in English or translated) or a
// control refusing what its field holds.
bool BoxDeFalha(const QString& texto, Tipado tipado)
{
    if (tipado == Tipado::Data && (texto.contains(QString::fromUtf8("não é uma data válida")) ||
                                   texto.contains(QString::fromUtf8("não é uma hora válida"))))
        return true;
    if (tipado == Tipado::Numero && (texto.contains(QString::fromUtf8("não é um número inteiro válido")) ||
                                     texto.contains(QString::fromUtf8("não é um valor numérico válido"))))
        return true;
    static const char* const marcas[] = {
        "Erro do banco de dados", "não é uma data válida para o campo", "não é uma hora válida para o campo",
        "não é um número inteiro válido para o campo", "não é um valor numérico válido para o campo",
        "não cabe no campo", "não é um valor válido para o campo", "Valor inválido para o campo",
        "O registro não está em edição", "Ocorreu uma falha desconhecida", "Estes dados são somente para consulta",
        "Não é possível realizar esta operação", "Índice fora dos limites", "A transação não está ativa",
        "Registro não encontrado", "Dataset ", "Cannot ", "not found", "Unknown exception", "is not a valid",
        "must have a value", "allowed range",
        // the server's failures, in their Portuguese forms
        "O texto informado é maior que o tamanho permitido", "Valor numérico fora da faixa permitida",
        "não foi possível converter", "Coluna inexistente no banco de dados", "Tabela ou visão inexistente",
        "Divisão por zero", "Falha interna", "arithmetic exception", "string truncation",
    };
    for (const char* m : marcas)
        if (texto.contains(QString::fromUtf8(m)))
            return true;
    // the data layer's missing or fixed field, in its Portuguese form
    static const QRegularExpression campo(QString::fromUtf8("Campo '[^']*' não encontrado|O campo '[^']*' não pode ser alterado"));
    return campo.match(texto).hasMatch();
}

// What to type into a control and how to tell that it arrived.
struct Digitacao {
    QString teclas;                               // typed into the control as it stands
    std::function<QString(db::Field&)> guardado;  // "" when the field holds the value, else what it holds
    std::function<QString(db::Field&)> mostrado;  // "" when the control shows it back, else what it shows
};

const QDate kData(2026, 3, 15);
const QTime kHora(14, 30);

QString SoDigitos(const QString& s)
{
    QString r;
    for (QChar c : s)
        if (c.isDigit())
            r += c;
    return r;
}

// The text a user fills a mask with: a CPF, CNPJ, postal code or phone where the mask has their shape, else
// digits and letters in its slots.
QString TeclasDaMascara(const QString& mascara)
{
    const QString corpo = mascara.section(';', 0, 0);
    int digitos = 0;
    for (QChar c : corpo)
        digitos += c == '9' || c == '0' || c == '#';
    if (digitos == 11 && corpo.contains('.') && corpo.contains('-'))
        return "11144477735";
    if (digitos == 14 && corpo.contains('/'))
        return "11222333000181";
    if (digitos == 8 && corpo.contains('-') && !corpo.contains('('))
        return "90020008";
    if ((digitos == 10 || digitos == 11) && corpo.contains('('))
        return digitos == 10 ? "5130001000" : "51930001000";
    QString teclas;
    int n = 0;
    bool escape = false;
    for (QChar c : corpo) {
        if (escape) {
            escape = false;
            continue;
        }
        if (c == '\\') {
            escape = true;
            continue;
        }
        if (c == '9' || c == '0' || c == '#')
            teclas += QChar('1' + (n++ % 9));
        else if (c == 'L' || c == 'l' || c == 'A' || c == 'a' || c == 'C' || c == 'c')
            teclas += QChar('A' + (n++ % 26));
    }
    return teclas;
}

// A text that a field of its size takes and its kind of name expects.
QString TextoDoCampo(const db::Field& f)
{
    const QString nome = f.FieldName.toUpper();
    const int tamanho = f.Size > 0 ? f.Size : 40;
    auto cabe = [&](const QString& t) { return t.size() <= tamanho ? t : QString(); };
    QString t;
    if (nome.contains("CNPJ") || nome.contains("CGC"))
        t = cabe("11.222.333/0001-81");
    else if (nome.contains("CPF"))
        t = cabe("111.444.777-35");
    else if (nome.contains("EMAIL"))
        t = cabe("teste@exemplo.com.br");
    else if (nome.contains("CEP"))
        t = cabe("90020-008");
    else if (nome.contains("FONE") || nome.contains("FAX") || nome.contains("CELULAR"))
        t = cabe("(51)3000-1000");
    if (t.isEmpty())
        t = QString("TESTE").left(tamanho);
    return t;
}

QString Igual(const QString& tem, const QString& esperado)
{
    return tem.trimmed().compare(esperado.trimmed(), Qt::CaseInsensitive) == 0 ? QString() : tem;
}

// The date and time a field's shown text reads, in dd/mm/yy or dd/mm/yyyy, with hh:mm when it has them.
bool MostraData(const QString& texto, bool data, bool hora)
{
    if (data && !texto.contains(kData.toString("dd/MM/yy")) && !texto.contains(kData.toString("dd/MM/yyyy")))
        return false;
    return !hora || texto.contains("14:30");
}

// The digits a mask laid out as a date and/or a time takes for the walk's date and time.
QString DigitosDaData(const QString& formato)
{
    QString r;
    for (int i = 0; i < formato.size();) {
        const QChar letra = formato[i];
        int n = 1;
        while (i + n < formato.size() && formato[i + n] == letra)
            ++n;
        const QString parte = letra == 'd' ? kData.toString("dd") : letra == 'M' ? kData.toString("MM")
                            : letra == 'y' ? kData.toString("yyyy").right(n) : letra == 'h' ? kHora.toString("hh")
                            : letra == 'm' ? kHora.toString("mm") : letra == 's' ? QString("00") : QString();
        r += parte.left(n);
        i += n;
    }
    return r;
}

Digitacao DigitacaoDe(QWidget* controle, db::Field& f)
{
    Digitacao d;
    auto* edit = dynamic_cast<ui::DBEdit*>(controle);
    const bool mascara = edit && edit->IsMasked();
    const QString formato = mascara ? edit->Mask().DateTimeFormat() : QString();
    auto mostradoDoEdit = [controle]() { return static_cast<QLineEdit*>(controle)->displayText(); };
    if (f.IsDateTime() || !formato.isEmpty()) {
        // a date-time field shown as a date (its display format, its mask) takes a date alone
        bool data = f.DataType != db::FieldType::ftTime && !formato.startsWith('h');
        bool hora = (f.DataType != db::FieldType::ftDate || formato.contains('h')) &&
                    (mascara ? formato.contains('h')
                             : f.DisplayFormat.isEmpty() || f.DisplayFormat.contains('h', Qt::CaseInsensitive));
        // a value the field shows already tells what it holds (a time of day alone, a date alone)
        if (!mascara && !f.IsNull() && f.IsDateTime()) {
            const QString atual = f.DisplayText();
            data = data && atual.contains('/');
            hora = hora && atual.contains(':');
            if (!data && !hora)
                data = true;
        }
        if (mascara && !formato.isEmpty())
            d.teclas = DigitosDaData(formato);
        else if (mascara)
            d.teclas = SoDigitos(kData.toString("dd/MM/yy"));
        else
            d.teclas = data && hora ? "15/03/2026 14:30" : data ? "15/03/2026" : "14:30";
        d.guardado = [data, hora](db::Field& c) {
            QDateTime v = c.AsDateTime();
            if (c.IsText())   // a date typed into a text field keeps the mask's text
                v = QDateTime(ui::ParseDate(c.AsString().left(c.AsString().indexOf('/', 3) + 3).trimmed()),
                              QTime(0, 0));
            const bool ok = (!data || v.date() == kData) && (!hora || c.IsText() || v.time() == kHora);
            return ok ? QString() : c.AsString();
        };
        d.mostrado = [=](db::Field&) {
            const QString t = mostradoDoEdit();
            return MostraData(t, data, hora) ? QString() : t;
        };
        return d;
    }
    if (f.IsNumeric() || dynamic_cast<ui::DBNumberEdit*>(controle)) {
        // a whole number where the field or its display format keeps no fraction
        const bool inteiro = f.DataType == db::FieldType::ftInteger || f.DataType == db::FieldType::ftSmallint ||
                             f.DataType == db::FieldType::ftLargeint || f.IsText() ||
                             (!f.DisplayFormat.isEmpty() && !f.DisplayFormat.contains('.'));
        const double valor = inteiro ? 7 : 12.5;
        d.teclas = inteiro ? "7" : "12,5";
        if (mascara)
            d.teclas = TeclasDaMascara(edit->GetEditMask());
        d.guardado = [valor, mascara](db::Field& c) {
            if (mascara)
                return c.IsNull() ? QString("nada") : QString();
            return std::fabs(c.AsFloat() - valor) < 1e-9 ? QString() : c.AsString();
        };
        d.mostrado = [=](db::Field&) {
            QString t = mostradoDoEdit().trimmed();
            if (mascara)
                return QString();
            while (!t.isEmpty() && !t.back().isDigit())
                t.chop(1);
            while (!t.isEmpty() && !t.front().isDigit() && t.front() != '-')
                t.remove(0, 1);
            const auto n = db::ParseNumber(t);
            return n && std::fabs(*n - valor) < 1e-9 ? QString() : mostradoDoEdit();
        };
        return d;
    }
    if (mascara) {
        d.teclas = TeclasDaMascara(edit->GetEditMask());
        d.guardado = [edit](db::Field& c) { return Igual(c.AsString(), edit->Text()); };
        d.mostrado = [](db::Field&) { return QString(); };
        return d;
    }
    d.teclas = dynamic_cast<ui::DBMemo*>(controle) ? QString("TESTE DE MEMO") : TextoDoCampo(f);
    const QString teclas = d.teclas;
    d.guardado = [teclas](db::Field& c) { return Igual(c.AsString(), teclas); };
    d.mostrado = [controle, teclas](db::Field& c) {
        const QString t = dynamic_cast<ui::DBMemo*>(controle) ? static_cast<ui::DBMemo*>(controle)->Text()
                                                               : static_cast<QLineEdit*>(controle)->displayText();
        return t.contains(teclas, Qt::CaseInsensitive) || t == c.DisplayText() ? QString() : t;
    };
    return d;
}

class DigitacaoJanelas : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        banco = pasta.filePath("digitacao.fdb");
        ASSERT_TRUE(test::CopiaModeloDemo(banco));
        tela = std::make_unique<ui::ScriptedInteraction>();
        tela->CancelUnscripted = true;
        dm = test::AbreSessaoSysdba(pasta.path(), banco);
        ASSERT_TRUE(dm && dm->Database1.Connected());
        SetFuncaoEncerramento([](int) {});
        // a dialog a window opens of its own (a picker, a prompt form) is closed, as the clerk would
        vigia.setInterval(40);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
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
    }

    // The boxes shown since `desde`: the ones a fault gives go to the failures, the window's own to its refusals.
    void Caixas(int desde, const QString& onde, Tipado tipado = Tipado::Nada)
    {
        const QList<ui::Shown>& h = tela->History();
        for (int i = desde; i < h.size(); ++i) {
            if (h[i].kind != ui::PromptKind::Message)
                continue;
            const QString texto = QString(h[i].text).replace('\r', ' ').replace('\n', ' ');
            (BoxDeFalha(texto, tipado) ? falhas : recusas) << onde + " | " + texto;
        }
    }
    int Mostradas() const { return int(tela->History().size()); }

    static bool Digitavel(QWidget* w)
    {
        if (dynamic_cast<ui::DBText*>(w) || dynamic_cast<ui::DBImage*>(w) || dynamic_cast<ui::DBRadioGroup*>(w))
            return false;
        ui::FieldLink* link = ui::LinkOf(w);
        if (!link || !link->Active() || !link->CanModify() || !w->isVisible() || !w->isEnabled())
            return false;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->isReadOnly())
            return false;
        if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && m->isReadOnly())
            return false;
        return w->focusPolicy() != Qt::NoFocus;
    }

    // "Novo", else "Alterar": the window's own button puts its datasets where the clerk types.
    void PoeEmEdicao(QWidget* janela, const QString& nome)
    {
        for (const char* legenda : {"Novo", "Incluir", "Alterar"}) {
            for (QAbstractButton* b : janela->findChildren<QAbstractButton*>()) {
                if (QString(b->text()).remove('&').trimmed().compare(QLatin1String(legenda), Qt::CaseInsensitive) != 0 ||
                    !b->isVisible() || !b->isEnabled())
                    continue;
                const int antes = Mostradas();
                ui::Guard([&] { b->click(); });
                QCoreApplication::processEvents();
                Caixas(antes, nome + " | " + legenda);
                return;
            }
        }
    }

    void Digita(QWidget* janela, const QString& nome, QWidget* controle)
    {
        QPointer<QWidget> viva(janela);
        ui::FieldLink* link = ui::LinkOf(controle);
        db::Field* f = link->Field();
        QString onde = nome + " | " + controle->objectName() + " (" + f->FieldName + ")";
        auto* edit = dynamic_cast<ui::DBEdit*>(controle);
        const Tipado tipado = f->IsDateTime() || (edit && !edit->Mask().DateTimeFormat().isEmpty()) ? Tipado::Data
                              : f->IsNumeric() || dynamic_cast<ui::DBNumberEdit*>(controle)       ? Tipado::Numero
                                                                                                   : Tipado::Nada;
        const int antes = Mostradas();
        controle->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        if (!viva || !controle->hasFocus()) {
            Caixas(antes, onde, tipado);
            return;
        }
        ++controles;
        QString erro;
        if (auto* ck = dynamic_cast<ui::DBCheckBox*>(controle)) {
            const bool marcada = ck->isChecked();
            QTest::keyClick(controle, Qt::Key_Space);
            if (viva && link->Field() == f) {
                const QStringList marcas = ck->ValueChecked.split(';');
                const bool guardada = f->DataType == db::FieldType::ftBoolean
                                          ? f->AsBoolean()
                                          : marcas.contains(f->AsString().trimmed(), Qt::CaseInsensitive);
                if (ck->isChecked() == marcada)
                    erro = "a marca não mudou";
                else if (guardada != ck->isChecked())
                    erro = QString("marcada %1, o campo tem \"%2\"").arg(ck->isChecked()).arg(f->AsString());
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(controle)) {
            if (cb->count() == 0) {
                --controles;
                return;
            }
            const int de = cb->currentIndex();
            QTest::keyClick(controle, de >= cb->count() - 1 ? Qt::Key_Up : Qt::Key_Down);
            QCoreApplication::processEvents();
            if (viva && link->Field() == f && cb->count() > 1) {
                if (cb->currentIndex() == de || cb->currentIndex() < 0) {
                    QStringList itens;
                    for (int k = 0; k < cb->count(); ++k)
                        itens << cb->itemText(k);
                    erro = QString("↓ não saiu do item %1 (\"%2\"; itens \"%3\"; o campo tem \"%4\", mostra \"%5\")")
                               .arg(de)
                               .arg(cb->currentText(), itens.join("\", \""), f->AsString(), f->Text());
                }
                else if (cb->currentText().trimmed().isEmpty() != f->IsNull())
                    erro = QString("mostra \"%1\" com o campo \"%2\"").arg(cb->currentText(), f->AsString());
            }
        } else {
            const Digitacao d = DigitacaoDe(controle, *f);
            if (auto* e = qobject_cast<QLineEdit*>(controle)) {
                if (e->inputMask().isEmpty())
                    e->selectAll();
                else
                    e->setCursorPosition(0);
            } else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) {
                m->selectAll();
            }
            QTest::keyClicks(controle, d.teclas);
            onde += " [" + d.teclas + "]";
            if (viva && controle->hasFocus())
                QTest::keyClick(controle, Qt::Key_Tab);
            QCoreApplication::processEvents();
            const bool semCaixa = Mostradas() == antes;
            // a field that shows its own texts (codes as words) takes and shows what its rules say: only its
            // boxes count
            const bool regras = link->Field() == f && f->OnGetText;
            if (viva && semCaixa && !regras && link->Field() == f && link->Editing()) {
                if (const QString g = d.guardado(*f); !g.isEmpty())
                    erro = QString("digitado \"%1\", o campo tem \"%2\"").arg(d.teclas, g);
                else if (const QString m = d.mostrado(*f); !m.isEmpty())
                    erro = QString("o campo tem \"%1\", o controle mostra \"%2\"").arg(f->AsString(), m);
            }
        }
        if (viva && controle->hasFocus())
            QTest::keyClick(controle, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (!erro.isEmpty())
            falhas << onde + " | " + erro;
        Caixas(antes, onde, tipado);
    }

    void Grade(const QString& nome, ui::DBGrid* g)
    {
        db::DataSet* ds = g->DataSet();
        if (!ds || !ds->Active() || !g->isVisible() || !g->isEnabled())
            return;
        ++grades;
        QPointer<ui::DBGrid> viva(g);
        const int antes = Mostradas();
        g->setFocus(Qt::TabFocusReason);
        // the current cell open for typing, as a click on it leaves it, then ↓ (a new row after the last), Insert
        const QModelIndex atual = g->currentIndex();
        if (atual.isValid() && (g->model()->flags(atual) & Qt::ItemIsEditable))
            QMetaObject::invokeMethod(g, "edit", Q_ARG(QModelIndex, atual));
        for (int tecla : {int(Qt::Key_Down), int(Qt::Key_Insert), int(Qt::Key_Escape)}) {
            if (!viva || !g->isVisible())
                break;
            QWidget* alvo = QApplication::focusWidget() && g->isAncestorOf(QApplication::focusWidget())
                                ? QApplication::focusWidget()
                                : static_cast<QWidget*>(g);
            QTest::keyClick(alvo, Qt::Key(tecla));
            QCoreApplication::processEvents();
        }
        Caixas(antes, nome + " | " + g->objectName() + " (grade)");
    }

    // The controls and grids shown now that were not walked yet.
    void PercorreVisiveis(QWidget* janela, const QString& nome, QSet<QWidget*>& feitos)
    {
        QPointer<QWidget> viva(janela);
        const QList<QWidget*> todos = janela->findChildren<QWidget*>();
        for (QWidget* w : todos) {
            if (!viva)
                return;
            if (feitos.contains(w) || !w->isVisible())
                continue;
            if (dynamic_cast<ui::DBGrid*>(w)) {
                feitos << w;
                continue;   // after the controls
            }
            if (!Digitavel(w))
                continue;
            feitos << w;
            Digita(janela, nome, w);
        }
        for (QWidget* w : todos)
            if (viva && feitos.contains(w) && !gradesFeitas.contains(w))
                if (auto* g = dynamic_cast<ui::DBGrid*>(w)) {
                    gradesFeitas << w;
                    Grade(nome, g);
                }
    }

    // A tab page shown: the pages that hold it become current first.
    static void MostraPagina(QTabWidget* abas, int indice)
    {
        for (QWidget* p = abas; p; p = p->parentWidget())
            if (auto* pilha = qobject_cast<QStackedWidget*>(p->parentWidget()))
                if (auto* acima = qobject_cast<QTabWidget*>(pilha->parentWidget()))
                    ui::Guard([&] { acima->setCurrentWidget(p); });
        ui::Guard([&] { abas->setCurrentIndex(indice); });
        QCoreApplication::processEvents();
    }

    // The windows the walk left open besides those there before it (a placeholder a button opened, a window a
    // link showed): closed, so that nothing of the walk stays for the next window or test.
    static void FechaAbertas(const QSet<QWidget*>& antes)
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (antes.contains(w) || !w->isVisible())
                continue;
            QPointer<QWidget> viva(w);
            ui::Guard([&] { w->close(); });
            QCoreApplication::processEvents();
            if (viva && viva->isVisible())
                viva->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Percorre(const JanelaDoPercurso& j)
    {
        QSet<QWidget*> abertasAntes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                abertasAntes << w;
        const struct Fecha {
            const QSet<QWidget*>& antes;
            ~Fecha() { FechaAbertas(antes); }
        } fecha{abertasAntes};
        QWidget* janela = nullptr;
        const int antes = Mostradas();
        ui::Guard([&] { janela = j.cria(); });
        if (!janela) {
            naoAbriram << j.nome;
            Caixas(antes, j.nome + " | ao abrir");
            return;
        }
        QPointer<QWidget> viva(janela);
        ui::Guard([&] { janela->show(); });
        QCoreApplication::processEvents();
        Caixas(antes, j.nome + " | ao abrir");
        if (!viva)
            return;   // it closed itself on opening (a refusal of this database)
        ++janelas;
        janela->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(janela, 10000)) << "not active: " << j.nome.toStdString();
        const int controlesAntes = controles;
        PoeEmEdicao(janela, j.nome);
        QSet<QWidget*> feitos;
        if (viva)
            PercorreVisiveis(janela, j.nome, feitos);
        if (viva)
            for (QTabWidget* abas : janela->findChildren<QTabWidget*>())
                for (int i = 0; viva && i < abas->count(); ++i)
                    if (abas->isTabVisible(i) && abas->isTabEnabled(i)) {
                        MostraPagina(abas, i);
                        if (viva)
                            PercorreVisiveis(janela, j.nome, feitos);
                    }
        if (controles > controlesAntes)
            ++comControles;
        if (qEnvironmentVariableIsSet("MOR3_DIGITACAO_DETALHE")) {
            int ligados = 0, inativos = 0, semEdicao = 0, ocultos = 0;
            for (QWidget* w : janela->findChildren<QWidget*>())
                if (ui::FieldLink* l = ui::LinkOf(w)) {
                    ++ligados;
                    if (!l->Active())
                        ++inativos;
                    else if (!l->CanModify())
                        ++semEdicao;
                    else if (!feitos.contains(w))
                        ++ocultos;
                }
            std::cout << "    " << j.nome.toStdString() << ": " << controles - controlesAntes << " digitados de " << ligados
                      << " (inativos " << inativos << ", sem edição " << semEdicao << ", não alcançados " << ocultos
                      << "), caixas " << tela->History().size() << "\n";
        }
        if (viva) {
            const int fim = Mostradas();
            ui::Guard([&] { janela->close(); });
            QCoreApplication::processEvents();
            Caixas(fim, j.nome + " | ao fechar");
        }
        if (viva)
            delete janela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir pasta;
    QString banco;
    std::unique_ptr<ui::ScriptedInteraction> tela;
    std::unique_ptr<TdmGlobal> dm;
    QTimer vigia;
    QStringList falhas, recusas, naoAbriram;
    QSet<QWidget*> gradesFeitas;
    int janelas = 0, comControles = 0, controles = 0, grades = 0;
};

TEST_P(DigitacaoJanelas, CadaControleGuardaEMostraOQueFoiDigitado)
{
    const std::vector<JanelaDoPercurso> todas = Janelas();
    ASSERT_GE(todas.size(), 100u) << "the registries are filled at start-up";
    // MOR3_DIGITACAO_JANELAS=TfmA,TfmB walks only those (a person chasing one window's failure)
    const QStringList so = qEnvironmentVariable("MOR3_DIGITACAO_JANELAS").split(',', Qt::SkipEmptyParts);
    for (size_t i = 0; i < todas.size(); ++i)
        if (so.isEmpty() ? int(i % kPartes) == GetParam() : so.contains(todas[i].nome) && GetParam() == 0) {
            tela->Clear();
            Percorre(todas[i]);
        }
    std::cout << "parte " << GetParam() << " de " << todas.size() << " janelas e caixas: " << janelas
              << " janelas abertas, " << comControles
              << " com controles, " << controles << " controles digitados, " << grades << " grades\n";
    for (const QString& r : recusas)
        std::cout << "  recusa da janela: " << r.toStdString() << "\n";
    for (const QString& n : naoAbriram)
        std::cout << "  não abriu: " << n.toStdString() << "\n";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    for (const QString& n : naoAbriram)
        ADD_FAILURE() << n.toStdString() << " does not open";
}

INSTANTIATE_TEST_SUITE_P(Partes, DigitacaoJanelas, ::testing::Range(0, kPartes),
                         [](const auto& i) { return "parte" + std::to_string(i.param); });

} // namespace
