// A value typed into a data-aware control is in its field by the time any handler of the exit runs: the
// control's editingFinished, an exit handler (OnFocusChange), a window's own focus filter, and a check box's
// state signals; left by Tab, by a click elsewhere or by Enter. A window being freed runs none of them.
#include "support/TextoNoTeste.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// A window's own filter on a control's focus-out, as some windows install.
class FiltroSaida final : public QObject {
public:
    // The window is the parent and frees the filter; installEventFilter does not take ownership.
    FiltroSaida(QObject* dono, std::function<void()> saida) : QObject(dono), saida_(std::move(saida)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The callback runs while the event is still on its way, so it reads the field before the
        // control's own focus-out handling.
        if (e->type() == QEvent::FocusOut)
            saida_();
        // The base returns false, which lets the focus-out go on to the control.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> saida_;
};

// Tab and Clique move the focus to another control. Enter is not required to, so the focus
// handlers are not demanded for it.
enum class Saida { Tab, Clique, Enter };

// One control bound to one field: cria builds it as a child of pai, digita changes it with key
// events, and each exit in saidas is run on a new row.
struct Caso {
    const char* nome;
    const char* campo;
    std::function<QWidget*(db::MemTable& clientes, db::MemTable& cidades, QWidget* pai)> cria;
    std::function<void(QWidget*)> digita;
    QString esperado;                   // the field's AsString afterwards
    // The exits tried for this control: the memo has just the click, and Enter is kept for the
    // three line edits.
    std::vector<Saida> saidas;
};

// In a line edit the old text is selected first, so typing replaces it: "ANA" becomes "CARLA" and
// not a mix of both. Other widgets just get the keys.
void Substitui(QWidget* w, const char* texto)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    QTest::keyClicks(w, texto);
}

const std::vector<Caso>& Casos()
{
    // Static, so the table is built once and the reference returned stays valid.
    static const std::vector<Caso> casos = {
        {"edit", "NOME",
         [](db::MemTable& c, db::MemTable&, QWidget* p) { return new ui::DBEdit(&c, "NOME", p); },
         [](QWidget* w) { Substitui(w, "CARLA"); }, "CARLA", {Saida::Tab, Saida::Clique, Saida::Enter}},
        {"numero", "LIMITE",
         [](db::MemTable& c, db::MemTable&, QWidget* p) { return new ui::DBNumberEdit(&c, "LIMITE", p); },
         [](QWidget* w) { Substitui(w, "33,36"); }, "33.36", {Saida::Tab, Saida::Clique, Saida::Enter}},
        {"data", "NASCIMENTO",
         [](db::MemTable& c, db::MemTable&, QWidget* p) { return new ui::DBDateEdit(&c, "NASCIMENTO", p); },
         [](QWidget* w) {
             // Typing starts at the left end of the date, and the separators are not typed: 150390
             // fills day 15, month 03 and year 90, which the field gives as 15/03/1990.
             static_cast<QLineEdit*>(w)->setCursorPosition(0);
             QTest::keyClicks(w, "150390");
         },
         "15/03/1990", {Saida::Tab, Saida::Clique, Saida::Enter}},
        {"memo", "OBS",
         [](db::MemTable& c, db::MemTable&, QWidget* p) { return new ui::DBMemo(&c, "OBS", p); },
         [](QWidget* w) { QTest::keyClicks(w, "entregar cedo"); }, "entregar cedo", {Saida::Clique}},
        {"combo", "UF",
         [](db::MemTable& c, db::MemTable&, QWidget* p) {
             auto* cb = new ui::DBComboBox(&c, "UF", p);
             // The box shows the first list and the field stores the second, by position: one Down
             // from "Paraná" reaches "São Paulo" and stores "SP".
             cb->SetItems({"Paraná", "São Paulo"}, {"PR", "SP"});
             return cb;
         },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }, "SP", {Saida::Tab, Saida::Clique}},
        {"lookup", "CIDADE",
         [](db::MemTable& c, db::MemTable& cidades, QWidget* p) {
             // The list shows NOME and the field takes CODIGO, so one Down from Curitiba (10) to
             // Londrina stores 20.
             return new ui::DBLookupComboBox(&c, "CIDADE", &cidades, "CODIGO", "NOME", p);
         },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); }, "20", {Saida::Tab, Saida::Clique}},
        {"check box", "ATIVO",
         [](db::MemTable& c, db::MemTable&, QWidget* p) { return new ui::DBCheckBox(&c, "ATIVO", "Ativo", p); },
         [](QWidget* w) { QTest::keyClick(w, Qt::Key_Space); }, "N", {Saida::Tab, Saida::Clique}},
    };
    return casos;
}

const char* NomeSaida(Saida s) { return s == Saida::Tab ? "Tab" : s == Saida::Clique ? "clique" : "Enter"; }

class SaidaDosControles : public ::testing::Test {
protected:
    void SetUp() override
    {
        clientes.AddField("NOME", db::FieldType::ftString, 40);
        clientes.AddField("LIMITE", db::FieldType::ftFloat);
        clientes.AddField("NASCIMENTO", db::FieldType::ftDate);
        clientes.AddField("OBS", db::FieldType::ftMemo);
        clientes.AddField("UF", db::FieldType::ftString, 2);
        clientes.AddField("CIDADE", db::FieldType::ftInteger);
        clientes.AddField("ATIVO", db::FieldType::ftString, 1);
        // The fields are declared before CreateDataSet and rows are appended only after it.
        clientes.CreateDataSet();
        cidades.AddField("CODIGO", db::FieldType::ftInteger);
        cidades.AddField("NOME", db::FieldType::ftString, 30);
        cidades.CreateDataSet();
        // Only the first entry spells out std::pair; the second takes its type from it.
        for (auto [codigo, nome] : {std::pair{10, "Curitiba"}, {20, "Londrina"}}) {
            cidades.Append();
            cidades.FieldByName("CODIGO").SetAsInteger(codigo);
            cidades.FieldByName("NOME").SetAsString(nome);
            cidades.Post();
        }
    }
    // Gives each case a new current row whose values all differ from the expected ones, so a value
    // that never reached its field cannot pass as the typed one.
    void NovoCliente()
    {
        // A case may end with its row still being edited, since the test does not post it; that
        // edit is dropped before the next row is appended.
        if (clientes.State() != db::DataSetState::dsBrowse)
            clientes.Cancel();
        clientes.Append();
        clientes.FieldByName("NOME").SetAsString("ANA");
        // The number case types "33,36" with a decimal comma over this 10, and AsString then gives
        // "33.36" with a point.
        clientes.FieldByName("LIMITE").SetAsFloat(10);
        clientes.FieldByName("NASCIMENTO").SetAsDate(QDate(1980, 1, 1));
        clientes.FieldByName("UF").SetAsString("PR");
        clientes.FieldByName("CIDADE").SetAsInteger(10);
        // The check box starts ticked, so a single Space turns "S" into "N".
        clientes.FieldByName("ATIVO").SetAsString("S");
        clientes.Post();
    }
    db::MemTable clientes{"cdsClientes"};
    db::MemTable cidades{"cdsCidades"};
};

TEST_F(SaidaDosControles, CadaHandlerDaSaidaJaLeOValorDigitado)
{
    for (const Caso& c : Casos())
        for (Saida saida : c.saidas) {
            SCOPED_TRACE(std::string(c.nome) + ", saída por " + NomeSaida(saida));
            NovoCliente();
            db::Field& campo = clientes.FieldByName(c.campo);
            // Declared before the window, so it is destroyed after it; the handlers write here by
            // reference for as long as the window lives.
            std::map<std::string, QStringList> vistos;
            // Records what the field holds at the moment each handler runs, under the handler's
            // name.
            auto anota = [&](const char* handler) { vistos[handler] << campo.AsString(); };
            ui::Form janela("fmSaida");
            QWidget* controle = c.cria(clientes, cidades, &janela);
            // A second control gives the focus somewhere to go, by Tab or by the click.
            auto* outro = new QLineEdit(&janela);
            janela.Add(controle);
            janela.Add(outro);
            janela.show();
            janela.activateWindow();
            // Focus changes reach the controls only in an active window, so nothing is typed
            // before this.
            ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
            // The focus is given before the handlers are attached, so the entry is not recorded.
            controle->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(controle->hasFocus());

            ui::OnFocusChange(controle, [&](bool entrando) {
                if (!entrando)
                    anota("saída");
            });
            // Qt calls the filter installed last first, so this one sees the focus-out ahead of
            // filters installed earlier on the control. It is the strictest check that the value
            // is already in the field.
            controle->installEventFilter(new FiltroSaida(&janela, [&] { anota("filtro da janela"); }));
            if (auto* e = qobject_cast<QLineEdit*>(controle))
                QObject::connect(e, &QLineEdit::editingFinished, [&] { anota("editingFinished"); });
            // A check box emits these signals one after another during a single click, so each is
            // recorded apart.
            if (auto* ck = qobject_cast<QCheckBox*>(controle)) {
                QObject::connect(ck, &QCheckBox::stateChanged, [&] { anota("stateChanged"); });
                QObject::connect(ck, &QCheckBox::toggled, [&] { anota("toggled"); });
                QObject::connect(ck, &QCheckBox::clicked, [&] { anota("clicked"); });
            }

            c.digita(controle);
            if (saida == Saida::Tab)
                QTest::keyClick(controle, Qt::Key_Tab);
            else if (saida == Saida::Clique)
                QTest::mouseClick(outro, Qt::LeftButton);
            else
                QTest::keyClick(controle, Qt::Key_Return);

            EXPECT_EQ(campo.AsString(), c.esperado);
            // Without this the loop below would pass on an empty map.
            EXPECT_FALSE(vistos.empty()) << "no handler of the exit ran";
            if (saida != Saida::Enter) {
                EXPECT_TRUE(vistos.count("saída"));
                EXPECT_TRUE(vistos.count("filtro da janela"));
            }
            // Each reading counts, not just the last: one "ANA" among the values recorded for the
            // edit fails the case.
            for (const auto& [handler, valores] : vistos)
                for (const QString& v : valores)
                    EXPECT_EQ(v, c.esperado) << handler << " read the field before the typed value reached it";
        }
}

// A dialog freed while an edit with an exit handler holds the focus: the handler reads the window's other
// controls, which go first.
class TfmComSaida : public ui::Form {
public:
    // juros is created before pago on purpose: Qt deletes children in the order they were added,
    // so it is gone by the time pago is destroyed.
    TfmComSaida() : ui::Form("fmComSaida")
    {
        auto* juros = new ui::NumberEdit(this);
        pago = new ui::NumberEdit(this);
        Add(juros);
        Add(pago);
        // The QPointer turns null when the box is destroyed, which lets a handler tell whether it
        // ran too late.
        jurosVivo = juros;
        ui::OnFocusChange(pago, [this](bool entrando) {
            if (!entrando)
                saidas += jurosVivo ? 1 : 100;   // 100: it ran with the other box gone
        });
        // Both handlers add to one total, so it shows what ran: 2 would be both with the other box
        // alive, 101 one of each.
        connect(pago, &QLineEdit::editingFinished, this, [this] { saidas += jurosVivo ? 1 : 100; });
    }
    ui::NumberEdit* pago;
    QPointer<ui::NumberEdit> jurosVivo;
    // Static, because the total is read after the window has been freed.
    static inline int saidas = 0;
};

TEST(JanelaLiberada, NenhumHandlerDaSaidaRodaNaJanelaQueSeVai)
{
    // The total is shared by every window of this type, so it starts again from zero.
    TfmComSaida::saidas = 0;
    auto* janela = new TfmComSaida;
    janela->show();
    janela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
    janela->pago->setFocus(Qt::TabFocusReason);
    // The typed digit leaves an edit pending, so there is something to finish when the window
    // goes.
    QTest::keyClicks(janela->pago, "5");
    ASSERT_TRUE(janela->pago->hasFocus());
    // The edit still holds the focus here, so its focus-out can come only from the destruction.
    delete janela;
    EXPECT_EQ(TfmComSaida::saidas, 0);

    // closed and freed: the focus leaves the edit while the window hides, and no handler runs either
    auto* outra = new TfmComSaida;
    outra->DefaultCloseAction = ui::CloseAction::caFree;
    // Tells whether the window was really freed, without touching freed memory.
    QPointer<TfmComSaida> viva(outra);
    outra->show();
    outra->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(outra));
    outra->pago->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(outra->pago, "5");
    outra->Close();
    // Nothing returns to an event loop here, so the deferred deletion asked for by closing is
    // carried out by hand before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(viva);
    EXPECT_EQ(TfmComSaida::saidas, 0);
}

} // namespace
