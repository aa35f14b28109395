// The serial-number movements window: the search by its criteria (dates and the technical text bound), the
// reserve and its release, making available, the change of location with its justification, the composite's
// units, what a double click opens on either grid and the window from the dispatcher.
#include "BancoCatalogo.h"
#include "support/TestDatabase.h"
#include "catalogue/uNumeroSerieMvto.h"
#include "core/uEntradasPacotes.h"
#include "core/uJanelasModulo.h"
#include "core/uSessao.h"
#include "fiscal/dmFiscal.h"
#include "principal/uPrincipal.h"
#include "platform/db/db.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanels.h"
#include "support/EscolhaNaPesquisa.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Edits.h"
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPalette>
#include <string>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Drives the movements window over a small set of locations and serial numbers, then reads the
// outcome from the grid datasets, the database and the messages. SetUp inserts the rows before the
// dispatcher opens the window. A test usually sets criteria, runs CarregaPesquisa, positions the
// upper dataset with Vai and calls a menu handler. Answers to questions and text prompts must be
// queued in tela before the handler runs. A refused operation shows its message and throws
// db::EAbort, so both are checked. The derived fixture adds rows of different origins and records
// what a double click opens.
class NumeroSerieMvto : public BancoCatalogo {
protected:
    void SetUp() override
    {
        BancoCatalogo::SetUp();
        Empresa("PRAPLICACAO = 'C'");
        const QString u = IbUserName;
        // The locations differ in who may move units in and from where: "02" accepts this user
        // from "01", "04" accepts the user only from "02", and "01" names nobody. LEORIGEM "C" on
        // "03" marks the composition location, whose units cannot be made available by hand.
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL) values ('01', 'LOJA', 'S', 'S')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM, LEDISPONIVEL, LEUSUARIOS, LELOCAIS) values "
                "('02', 'OFICINA', 'N', 'N', '" + u + "', '01')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEORIGEM) values ('03', 'COMPOSICAO', 'C')");
        Executa("insert into ACEC1401 (CODIGO, DESCRICAO, LEUSUARIOS, LELOCAIS) values ('04', 'EXTERNO', '" + u +
                "', '02')");
        Produto("PNS", "PRODUTO NS", "PRGERANS", "'S'");
        // Each entry is code, serial number, location and status. A1 has two movements, so tests
        // can tell the latest movement from the full history and see whether an operation reaches
        // both rows.
        const char* linhas[][4] = {{"1", "A1", "01", "D"}, {"2", "A1", "01", "D"}, {"3", "B1", "01", "I"},
                                   {"4", "C1", "03", "D"}, {"5", "D1", "02", "D"}};
        for (const auto& l : linhas)
            Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values "
                            "(%1, 'PNS', '%2', '%3', '%4')").arg(l[0], l[1], l[2], l[3]));
        // The generator must stand on the last code inserted by hand; otherwise the rows the
        // window writes would collide with these.
        Executa(test::GeradorEm("GEN_NSCODIGO", 5));
        pacotes::ShowJanela("Out", "fmProdutoLote");
    }
    // The window goes before the base fixture is torn down. Deleting it is also fine when a test
    // left no window, since deleting null does nothing.
    void TearDown() override
    {
        delete fmNumeroSerieMvto;
        BancoCatalogo::TearDown();
    }
    // Reads the global at each call, so it follows a window that a test deleted and opened again;
    // it must not be called in between, while the pointer is null.
    TfmNumeroSerieMvto& F() { return *fmNumeroSerieMvto; }
    // A failed ASSERT here ends only this helper, not the calling test, so the code printed with
    // it is the clue to which row was missing.
    void Vai(int nscodigo) { ASSERT_TRUE(F().Mvto().Locate("NSCODIGO", nscodigo)) << nscodigo; }
    // Walks the upper dataset to its end, so the current row is lost; tests call Vai afterwards
    // when they need a position.
    QStringList Seqs()
    {
        QStringList r;
        db::Query& q = F().Mvto();
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("NSCODIGO").AsString();
        return r;
    }
    // Joins status and user of each movement in code order: two reserved rows give "R" plus the
    // user twice, two released ones "D,D". Without the coalesce a null user would turn the whole
    // concatenation null and list would drop the row.
    QString Estado(const QString& numero)
    {
        return Valor("select list(NSSTATUS || coalesce(NSUSUARIO, ''), ',') from (select NSSTATUS, NSUSUARIO from "
                     "AUGC50NS where NSNUMERO = '" + numero + "' order by NSCODIGO)").toString();
    }
};

TEST_F(NumeroSerieMvto, AbreDoDespachanteEPesquisa)
{
    ASSERT_NE(fmNumeroSerieMvto, nullptr);
    EXPECT_EQ(F().windowTitle(), "Movimento por Número Série");
    F().CarregaPesquisa("");
    EXPECT_EQ(Seqs(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(F().TextoStatus(), "Total de Operações: 5");
    F().SetMovimento(7);
    F().CarregaPesquisa("PNS");
    // Row 1 disappears because row 2 is the later movement of the same serial number A1; the other
    // numbers have a single row each.
    EXPECT_EQ(Seqs(), QStringList({"2", "3", "4", "5"}));
    // Entry 4 of the rental filter needs a date, and none has been given, so the search stops with
    // a message.
    F().Locacao().setCurrentIndex(4);
    F().CarregaPesquisa("PNS");
    EXPECT_EQ(tela->LastMessage(), "Informe a data da locação.");
}

TEST_F(NumeroSerieMvto, ReservaELiberacao)
{
    F().CarregaPesquisa("");
    Vai(2);
    tela->AnswerQuestion("Sim", "Confirma a Reserva Número Série: \"A1\".").AnswerText("CLIENTE X");
    const int logs = Conta("ARQLOG");
    F().miReservarClick();
    // Only row 2 was current, yet both movements of A1 are reserved, while the log grows by a
    // single entry.
    EXPECT_EQ(Estado("A1"), "R" + IbUserName + ",R" + IbUserName);
    EXPECT_EQ(Conta("ARQLOG"), logs + 1);
    Vai(1);
    EXPECT_EQ(F().Mvto().FieldByName("NSSTATUS").DisplayText(), "Reservado");
    // B1 has status "I", so the reserve is refused; no question or text is queued for it.
    Vai(3);
    EXPECT_THROW(F().miReservarClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rNúmero de Série Indisponível.");
    Vai(2);
    // The confirmation is given but the reason is left empty, which must abort the release; the
    // next attempt differs only in having a reason.
    tela->AnswerQuestion("Sim").AnswerText("");
    EXPECT_THROW(F().miLiberarReservaClick(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rMotivo da Liberação da Reserva não informado!");
    tela->AnswerQuestion("Sim").AnswerText("DESISTIU");
    F().miLiberarReservaClick();
    // A bare "D" for both rows shows that the release also cleared NSUSUARIO.
    EXPECT_EQ(Estado("A1"), "D,D");
    // C1 is available by status but sits at "03", the composition location, and that alone blocks
    // the operation.
    Vai(4);
    EXPECT_THROW(F().Disponibilizar1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rTroca de Local não permitida!\rO produto está inserido em uma Composição.");
}

TEST_F(NumeroSerieMvto, TrocaDeLocalPedeAJustificativaUmaVez)
{
    // Reloads and marks the rows from scratch, so that the refused run and the accepted one start
    // from the same selection. Rows 2 and 3 are at "01", while row 5 is already at "02", the
    // destination.
    auto seleciona = [&] {
        F().CarregaPesquisa("");
        F().Grade().ClearSelectedRows();
        for (int s : {2, 3, 5}) {
            Vai(s);
            F().Grade().SetCurrentRowSelected(true);
        }
    };
    seleciona();
    {
        // The chosen location is supplied by an object whose lifetime is the enclosing braces, so
        // the choice covers just this one call.
        EscolhaNaPesquisa local("CODIGO", "02");
        // Nine characters, one short of the minimum; the accepted text further down has exactly
        // ten, which pins both sides of the limit.
        tela->AnswerText("123456789");
        EXPECT_THROW(F().AlterarLocal2Click(), db::EAbort);
    }
    EXPECT_EQ(tela->LastMessage(),
              "Aviso: operação abortada.\rJustificativa para troca  de Local deve ter no mínimo 10 caracteres!");
    EXPECT_EQ(Conta("AUGC50NS"), 5) << "nothing written";
    seleciona();
    const int logs = Conta("ARQLOG");
    {
        EscolhaNaPesquisa local("CODIGO", "02");
        tela->AnswerText("MUDANCA 01");
        F().AlterarLocal2Click();
    }
    // A change of location adds a movement instead of updating the old one, so the results are the
    // rows with codes above 5. Only A1 and B1 get one: row 5 is skipped with the warning about an
    // equal location, without stopping the others.
    EXPECT_EQ(Coluna("select NSNUMERO || ':' || LECODIGO from AUGC50NS where NSCODIGO > 5 order by NSCODIGO"),
              QStringList({"A1:02", "B1:02"}));
    EXPECT_EQ(Conta("ARQLOG"), logs + 1) << "one justification for the run";
    EXPECT_TRUE(tela->MessageTexts().contains("Aviso: O Local selecionado é Inválido.\rO Local deve ser diferente do atual!"));
}

TEST_F(NumeroSerieMvto, AuditoriaPermissaoDaTrocaEProdutoUnico)
{
    // Reads the newest log entry by its sequence, with user, action, note and table joined by
    // bars, so one comparison covers the whole entry.
    auto log = [&] {
        return Valor("select first 1 USUARIO || '|' || ACAO || '|' || OBSERVACAO || '|' || TABELA from ARQLOG "
                     "order by ID_SEQUENCIA desc").toString();
    };
    F().CarregaPesquisa("");
    Vai(2);
    tela->AnswerQuestion("Sim").AnswerText("CLIENTE X");
    F().miReservarClick();
    EXPECT_EQ(log(), IbUserName + "|Reserva NS Nº: A1|Motivo da Reserva: CLIENTE X|AUGC50NS");
    Vai(2);
    tela->AnswerQuestion("Sim", "Confirma a Liberação da Reserva Número Série: \"A1\".").AnswerText("DESISTIU");
    F().miLiberarReservaClick();
    EXPECT_EQ(log(), IbUserName + "|Liberação da Reserva NS NºA1|Motivo da Liberação da Reserva: DESISTIU|AUGC50NS");
    EXPECT_EQ(Estado("A1"), "D,D");

    // A1 is at "01", which "04" does not take from: refused before any justification is asked
    F().Grade().ClearSelectedRows();
    // Row 2 is both current and selected, so the refusal concerns this single unit.
    Vai(2);
    F().Grade().SetCurrentRowSelected(true);
    {
        EscolhaNaPesquisa local("CODIGO", "04");
        EXPECT_THROW(F().AlterarLocal2Click(), db::EAbort);
    }
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rTroca de Local não permitida!\r* Verifique se Usuário "
                                   "possui permissão e/ou se o Local anterior permite a troca.");
    EXPECT_EQ(Conta("AUGC50NS"), 5);

    // a single-unit product back at the origin location has its one unit in stock
    Produto("PU", "PRODUTO UNICO", "PRGERANS, ESTOQUE", "'Ú', 0");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (6, 'PU', 'U1', '02', 'D')");
    // Row 6 was inserted by hand, so the generator moves up with it and the movement written below
    // becomes row 7.
    Executa(test::GeradorEm("GEN_NSCODIGO", 6));
    // As seeded, "01" names no user and no source location, so the move back from "02" would be
    // refused without this update.
    Executa("update ACEC1401 set LEUSUARIOS = '" + IbUserName + "', LELOCAIS = '02' where CODIGO = '01'");
    F().CarregaPesquisa("");
    F().Grade().ClearSelectedRows();
    Vai(6);
    F().Grade().SetCurrentRowSelected(true);
    {
        EscolhaNaPesquisa local("CODIGO", "01");
        tela->AnswerText("VOLTOU PARA A LOJA");
        F().AlterarLocal2Click();
    }
    EXPECT_EQ(Valor("select LECODIGO || NSSTATUS from AUGC50NS where NSCODIGO = 7").toString(), "01D");
    // The stock was seeded as 0, so the 1 comes from the change of location.
    EXPECT_EQ(Valor("select ESTOQUE from ACEC1101 where CODIGO = 'PU'").toDouble(), 1.0);
    // The log names the previous location by its description, OFICINA, and not by its code "02".
    EXPECT_EQ(log(), IbUserName + "|Local Anterior: OFICINA|Motivo da Alteração: VOLTOU PARA A LOJA|AUGC50NS");
}

TEST_F(NumeroSerieMvto, TipoRecarregaFabricantesEDeleteLimpaAsCaixas)
{
    // Three types are needed because the list is expected two rows forward when the window shows:
    // from the first row that lands on type 3. Both %1 marks are replaced by the same argument.
    for (int t = 1; t <= 3; ++t)
        Executa(QString("insert into ACEC17PN (PNCODIGO, PNDESCRICAO, PNCODIGOSINONIMO) values (%1, 'TIPO %1', 0)").arg(t));
    // makers by their product lines: F91 makes type 2, F92 type 3
    for (const char* f : {"91", "92"})
        Executa(QString("insert into AUGC0501 (FCOD, FNOME, FTIPO) values ('F%1', 'FABRICANTE %1', 'B')").arg(f));
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO, PNCODIGO) values (1, 'LINHA A', 'F91', 2)");
    Executa("insert into AUGC05LB (LBCODIGO, LBDESCRICAO, FOCODIGO, PNCODIGO) values (2, 'LINHA B', 'F92', 3)");
    // Reads the makers from the shared dataset that feeds the box, so it shows what a reload left
    // there; FCOD is trimmed for the comparison.
    auto fabricantes = [&] {
        QStringList r;
        db::Query& q = *dynamic_cast<db::Query*>(dmGlobal->DataSetPorNome("quFabricante"));
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("FCOD").AsString().trimmed();
        return r;
    };
    // The type list was already loaded by the window SetUp opened, before these types existed;
    // closing it makes the next show read them.
    P().quProdTipo.Close();
    delete fmNumeroSerieMvto;   // shown again with the types in place
    ASSERT_EQ(fmNumeroSerieMvto, nullptr);
    pacotes::ShowJanela("Out", "fmProdutoLote");
    ASSERT_NE(fmNumeroSerieMvto, nullptr);
    auto* tipo = F().findChild<ui::DBLookupComboBox*>("dblcTipo");
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(P().quProdTipo.FieldByName("PNCODIGO").AsInteger(), 3) << "the type list two rows forward on show";
    EXPECT_TRUE(tipo->KeyValue().isNull()) << "the box itself starts empty";
    EXPECT_EQ(fabricantes(), QStringList({"F92"})) << "the makers of the type the list stands on";
    tipo->SetKeyValue(2);
    ASSERT_EQ(tipo->KeyValue().toInt(), 2);
    // The event is sent straight to the box, so the reload does not depend on the test window
    // really holding the keyboard focus.
    QFocusEvent sai(QEvent::FocusOut);
    QCoreApplication::sendEvent(tipo, &sai);
    EXPECT_EQ(fabricantes(), QStringList({"F91"})) << "leaving the type reloads its makers";
    tipo->setFocus();
    QKeyEvent apaga(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(tipo, &apaga);
    EXPECT_TRUE(tipo->KeyValue().isNull());
    // An emptied box must reach the search as 0, meaning no type criterion, and not as the 2
    // chosen before.
    EXPECT_EQ(F().Criterios().tipo, 0);
}

TEST_F(NumeroSerieMvto, AlugadosEmUmaDataDe1970)
{
    Executa("insert into AUGC0301 (CODIGO_CLIENTE, NOME) values ('00009', 'LOCATARIO')");
    Executa("insert into AATC05AC (ACCODIGO, CLCODIGO, ACDATABASE) values (3, '00009', '1970-03-05')");
    // Ties unit D1 to contract 3, whose date is the one searched for; the other units have no
    // contract and drop out of the result.
    Executa("update AUGC50NS set ACCODIGO = 3 where NSCODIGO = 5");
    F().Locacao().setCurrentIndex(4);
    F().DataLocacao().SetDate(QDate(1970, 3, 5));
    F().CarregaPesquisa("");
    EXPECT_EQ(Seqs(), QStringList({"5"}));
    Vai(5);
    // D1 has status "D", yet the contract it carries still blocks the operation, and the message
    // quotes the contract's code.
    EXPECT_THROW(F().Disponibilizar1Click(), db::EAbort);
    EXPECT_EQ(tela->LastMessage(), "Aviso: operação abortada.\rEquipamento se encontra no Contrato \"3\".");
}

TEST_F(NumeroSerieMvto, UnidadesDoComposto)
{
    Produto("PC1", "COMPOSTO", "PRGERANS", "'S'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (6, 'PC1', 'X1', '01', 'D')");
    // This row says that composite PC1 / X1 takes a PNS; the actual unit is row 7 below, tied to
    // it by CMCODIGO and CMNUMEROSERIE.
    Executa("insert into AGPC03CM (CMSEQUENCIA, PRCODIGO, PRNUMEROSERIE, CMCODIGO) values (1, 'PC1', 'X1', 'PNS')");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS, CMCODIGO, CMNUMEROSERIE, OCCODIGO) "
            "values (7, 'PNS', 'E1', '01', 'D', 'PC1', 'X1', 0)");
    F().CarregaPesquisa("PC1");
    // With the composite as the only row found it is also the current one, and the lower dataset
    // shows the units of the current row.
    ASSERT_EQ(Seqs(), QStringList({"6"}));
    db::Query& it = F().Itens();
    ASSERT_EQ(it.RecordCount(), 1);
    EXPECT_EQ(it.FieldByName("NSNUMERO").AsString(), "E1");
    EXPECT_EQ(it.FieldByName("REGISTRO").AsString(), "Composto: PC1 / NS: X1");
}

TEST_F(NumeroSerieMvto, EspecificacaoProcuraNoTextoTecnicoDoProduto)
{
    Produto("PX", "OUTRO PRODUTO", "PRGERANS", "'S'");
    Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (6, 'PX', 'X9', '01', 'D')");
    // the technical text is the product's row OBID "P", OBSEQUENCIA 2; another sequence or kind never counts
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('PNS', 'P', 2, 'Motor 220V trifasico')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('PX', 'P', 1, 'motor 220V')");
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('PX', 'C', 2, 'motor 220V')");
    // past the first 999 characters the text is not searched
    Executa("insert into AUGC70OB (OBCODIGO, OBID, OBSEQUENCIA, OBTEXTO) values ('PX', 'P', 2, '" +
            QString(999, 'x') + "LONGE')");
    QLineEdit* textoTecnico = F().findChild<QLineEdit*>("edEspecificacao");
    ASSERT_NE(textoTecnico, nullptr);
    const struct {
        const char* texto;
        QStringList seqs;
    } casos[] = {
        {"TRIFASICO", {"1", "2", "3", "4", "5"}},   // CONTAINING ignores the case
        {"220V", {"1", "2", "3", "4", "5"}},
        {"LONGE", {}},
        {"XXXXX", {"6"}},
        {"' or 1=1 --", {}},                      // a value, never SQL
        {"", {"1", "2", "3", "4", "5", "6"}},
    };
    for (const auto& c : casos) {
        textoTecnico->setText(QString::fromUtf8(c.texto));
        F().CarregaPesquisa("");
        EXPECT_EQ(Seqs(), c.seqs) << c.texto;
        EXPECT_EQ(F().TextoStatus(), "Total de Operações: " + QString::number(c.seqs.size())) << c.texto;
    }
    // None of the searches, including the one with a quote in it, may end in a message; if one
    // does, its text is printed.
    EXPECT_TRUE(tela->MessageTexts().isEmpty()) << tela->MessageTexts().join("\n").toStdString();
}

TEST_F(NumeroSerieMvto, TextosECoresDoStatusEmCadaGrade)
{
    using G = GradeNS;
    // Statuses the code does not know are part of the table: the two movement grids leave them
    // blank, while the picker calls them available. Colours fall back to black on white in all
    // three.
    const struct {
        G grade;
        const char* status;
        const char* texto;
        Qt::GlobalColor fundo, letra;
    } casos[] = {
        {G::Movimentos, "D", "Disponível", Qt::white, Qt::black},
        {G::Movimentos, "I", "Indisponível", Qt::red, Qt::white},
        {G::Movimentos, "R", "Reservado", Qt::yellow, Qt::black},
        {G::Movimentos, "X", "", Qt::white, Qt::black},
        {G::Componentes, "I", "Indisponível", Qt::red, Qt::white},
        {G::Componentes, "R", "", Qt::white, Qt::black},   // no reserve shown under a composite
        {G::Selecao, "R", "Reservado", Qt::yellow, Qt::black},
        {G::Selecao, "I", "Indisponível", Qt::red, Qt::white},
        {G::Selecao, "X", "Disponível", Qt::white, Qt::black},   // the picker names any other status available
        {G::Selecao, "", "Disponível", Qt::white, Qt::black},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.status) + " in grid " + std::to_string(int(c.grade)));
        EXPECT_EQ(TextoStatusNS(c.status, c.grade), QString::fromUtf8(c.texto));
        // The same style object serves both calls, so the second one also proves that selection
        // colours replace the status colours already set.
        ui::CellStyle e;
        CoresStatusNS(c.status, c.grade, false, e);
        EXPECT_EQ(e.Background, QColor(c.fundo));
        EXPECT_EQ(e.Foreground, QColor(c.letra));
        CoresStatusNS(c.status, c.grade, true, e);
        EXPECT_EQ(e.Background, QApplication::palette().color(QPalette::Highlight));
        EXPECT_EQ(e.Foreground, QApplication::palette().color(QPalette::HighlightedText));
    }

    // as the upper grid paints its rows: row 3 ("I") red until it is selected
    F().CarregaPesquisa("");
    QAbstractItemModel& m = *F().Grade().model();
    // The column is found by its title, so the check survives a change of column order; the -1
    // makes a missing title stop the test before the model is read.
    int coluna = -1;
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal).toString() == "Status")
            coluna = c;
    ASSERT_GE(coluna, 0);
    // Model rows count from 0 and the search lists codes 1 to 5 in order, so index 2 is row 3 and
    // index 0 is row 1.
    EXPECT_EQ(m.data(m.index(2, coluna)).toString(), "Indisponível");
    EXPECT_EQ(m.data(m.index(2, coluna), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(m.data(m.index(0, coluna), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    Vai(3);
    F().Grade().SetCurrentRowSelected(true);
    EXPECT_EQ(m.data(m.index(2, coluna), Qt::BackgroundRole).value<QColor>(),
              QApplication::palette().color(QPalette::Highlight));
}

// What a double click opens, row by row: the menu items run are recorded by stand-ins put on the main window's
// items, the sibling calls by the recorder, the document and product loaders by their datasets.
class NumeroSerieMvtoAbre : public NumeroSerieMvto {
protected:
    void SetUp() override
    {
        NumeroSerieMvto::SetUp();
        // Registers operation 501 with TIPO_OP "1"; unit K3 carries it and is the one expected to
        // open the exit window.
        Executa("insert into AFVC0901 (COD_OP, TIPO_OP, DESC_OP_NF) values (501, '1', 'VENDA')");
        Produto("PC1", "COMPOSTO", "PRGERANS", "'S'");
        Produto("OUTRO", "OUTRO");
        // The values follow the column list of the insert below. Each unit stands for one origin:
        // K1 a contract, K2 a contract together with a document, K3 a document, K4 a composite, K5
        // a described movement, K6 an order, K7 a production order, whose code is set by the
        // update after the loop.
        const char* linhas[] = {
            "(11, 'PNS', 'K1', '01', 'D', 3, null, null, null, null, null, null, null, null)",
            "(12, 'PNS', 'K2', '01', 'D', 3, '000010', '00001', '1102', 'A', '01', null, null, null)",
            "(13, 'PNS', 'K3', '01', 'D', 0, '000011', '00001', '501', 'A', '01', null, null, null)",
            "(14, 'PNS', 'K4', '01', 'D', 0, null, null, null, null, null, 'PC1', null, null)",
            "(15, 'PNS', 'K5', '01', 'D', 0, null, null, null, null, null, null, 'EMPRESTADO', null)",
            "(16, 'PNS', 'K6', '01', 'D', 0, null, null, null, null, null, null, null, '00007')",
            "(17, 'PNS', 'K7', '01', 'D', 0, null, null, null, null, null, null, null, null)",
        };
        for (const char* l : linhas)
            Executa(QString("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS, ACCODIGO, "
                            "MEDOCUMENTO, CLCODIGO, OFCODIGO, MESERIE, MELOCAL, CMCODIGO, VESTATUS, VECODIGO) values ") +
                    l);
        Executa("update AUGC50NS set OPCODIGO = 4 where NSCODIGO = 17");
        // the composite PC1 / X1 with three units of PNS in it
        Executa("insert into AUGC50NS (NSCODIGO, PRCODIGO, NSNUMERO, LECODIGO, NSSTATUS) values (20, 'PC1', 'X1', '01', 'D')");
        Executa("insert into AGPC03CM (CMSEQUENCIA, PRCODIGO, PRNUMEROSERIE, CMCODIGO) values (1, 'PC1', 'X1', 'PNS')");
        // Each fragment fills the first four columns, which are the ones that vary; the insert
        // adds the rest, the same for all three. E1 has only its composite, E2 also contract 3 and
        // E3 also order 00008.
        const char* componentes[] = {"21, 'E1', 0, null", "22, 'E2', 3, null", "23, 'E3', 0, '00008'"};
        for (const char* c : componentes)
            Executa(QString("insert into AUGC50NS (NSCODIGO, NSNUMERO, ACCODIGO, VECODIGO, PRCODIGO, LECODIGO, "
                            "NSSTATUS, CMCODIGO, CMNUMEROSERIE) values (%1, 'PNS', '03', 'D', 'PC1', 'X1')")
                        .arg(c));
        TfmPrincipal* p = CriarFmPrincipal();
        for (const char* item : {"miPrincATecContCadastro", "miPrincFaturamentoEntrada", "miPrincFaturamentoSaida",
                                 "miPrincProdutosCadProduto", "miPrincATecPedido"}) {
            TMenuModelo::Item* i = p->Menu.Encontrar(item);
            ASSERT_NE(i, nullptr) << item;
            // Replaces the item's own action, so a run is only recorded and no real window opens.
            // The name is copied into the lambda because the loop variable is gone by the time the
            // item is clicked.
            i->OnClick = [this, nome = QString(item)] { itens << nome; };
        }
    }
    void TearDown() override
    {
        // The main window is deleted first, then the saved services are put back, and only then
        // does the base fixture close the rest.
        delete fmPrincipal;
        ServicosPrincipal() = servicosAntes;   // what the module registered comes back
        NumeroSerieMvto::TearDown();
    }
    // Initialised when the fixture is constructed, before SetUp creates the main window, so it
    // holds the services as they were.
    TServicosPrincipal servicosAntes = ServicosPrincipal();
    QStringList itens;   // the main window's items run
};

TEST_F(NumeroSerieMvtoAbre, DataDeEmissaoDoDocumentoDeSeisDigitos)
{
    // The document number is the plain value 10 here and "000010" on unit K2, so the match has to
    // disregard the leading zeros.
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
            "values (10, 'A', '01', '00001', 1102, '2025-02-07 00:00:00')");
    Executa("insert into ACEM1401 (DOCUMENTO, SERIE_DOC, LOCAL_DOC, COD_CLI, OPERACAO_DOC, DATA) "
            "values (11, 'A', '01', '00001', 1102, '2025-02-08 00:00:00')");   // another operation than K3's
    Executa("update AUGC50NS set MEDOCUMENTO = 'X1' where NSCODIGO = 1");   // no number: matches no document
    F().CarregaPesquisa("");
    const struct {
        const char* numero;
        // Empty means that no document matched: K3 differs in the operation, and the MEDOCUMENTO
        // of A1 is not a number.
        const char* emissao;
    } casos[] = {{"K2", "07/02/2025"}, {"K3", ""}, {"A1", ""}};
    for (const auto& c : casos) {
        ASSERT_TRUE(F().Mvto().Locate("NSNUMERO", c.numero));
        EXPECT_EQ(F().Mvto().FieldByName("DTEMISSAO").DisplayText(), c.emissao) << c.numero;
    }
    // the latest movements keep the same columns
    F().SetMovimento(7);
    F().CarregaPesquisa("");
    ASSERT_TRUE(F().Mvto().Locate("NSNUMERO", "K2"));
    EXPECT_EQ(F().Mvto().FieldByName("DTEMISSAO").DisplayText(), "07/02/2025");
    // One row per product and serial number is expected: the fixture holds 16 movements, and since
    // A1 has two of them the result is 15.
    EXPECT_EQ(F().Mvto().RecordCount(), Valor("select count(distinct PRCODIGO || '|' || NSNUMERO) from AUGC50NS").toInt());
}

TEST_F(NumeroSerieMvtoAbre, CadaLinhaAbreOQueAOriginou)
{
    // A null package means that no sibling call may happen, a null product that the loaded product
    // stays as it was, and an empty document list that no document is opened.
    struct Caso {
        bool itens;              // the lower grid (the units of PC1 / X1)
        const char* numero;      // the row's serial number
        QStringList menu;        // the main window's items run
        const char* pacote;      // the sibling call, when one
        const char* entrada;
        QVariantList args;
        const char* produto;     // the product loaded, when one
        QStringList documento;   // the document's keys loaded, when one
    };
    const Caso casos[] = {
        // a contract without a document
        {false, "K1", {"miPrincATecContCadastro"}, "Mor3Tec70", "CarregaContrato", {3}, nullptr, {}},
        // a document: the entry or exit window by its operation, then the document positioned (the contract waits)
        {false, "K2", {"miPrincFaturamentoEntrada"}, nullptr, nullptr, {}, nullptr, {"000010", "00001", "A", "1102", "01"}},
        {false, "K3", {"miPrincFaturamentoSaida"}, nullptr, nullptr, {}, nullptr, {"000011", "00001", "A", "501", "01"}},
        // in a composite: its composition, and that product loaded
        {false, "K4", {}, "Mor3Pro70", "AbrirComposicao", {"PC1", "", true}, "PC1", {}},
        // a described movement opens nothing
        {false, "K5", {}, nullptr, nullptr, {}, nullptr, {}},
        // a plain movement: the product register with the row's product
        {false, "A1", {"miPrincProdutosCadProduto"}, nullptr, nullptr, {}, "PNS", {}},
        // an order, or a production order without one: the assistance order
        {false, "K6", {"miPrincATecPedido"}, "Mor3Tec70", "CarregaPedidoAssVenda", {"00007"}, nullptr, {}},
        {false, "K7", {"miPrincATecPedido"}, "Mor3Tec70", "CarregaPedidoAssVenda", {""}, nullptr, {}},
        // the lower grid: contract, composition or order (no document rule there)
        {true, "E1", {}, "Mor3Pro70", "AbrirComposicao", {"PC1", "", true}, "PC1", {}},
        {true, "E2", {"miPrincATecContCadastro"}, "Mor3Tec70", "CarregaContrato", {3}, nullptr, {}},
        {true, "E3", {"miPrincATecPedido"}, "Mor3Tec70", "CarregaPedidoAssVenda", {"00008"}, nullptr, {}},
    };
    QAction* abrir = F().findChild<QAction*>("miAbrirMovimento");
    ASSERT_NE(abrir, nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        F().CarregaPesquisa("");
        // A unit of the lower grid can be found only while the upper one stands on its composite,
        // so X1 is located first.
        ASSERT_TRUE(F().Mvto().Locate("NSNUMERO", c.itens ? "X1" : c.numero));
        if (c.itens) {
            ASSERT_TRUE(F().Itens().Locate("NSNUMERO", c.numero));
        }
        // Each case starts from a known state: nothing recorded, product OUTRO loaded and the
        // document dataset closed. An untouched product therefore still reads OUTRO, and an active
        // dataset can only come from this double click.
        itens.clear();
        gravador->Clear();
        P().CarregarProduto("OUTRO");
        dmFiscal()->quMov.Close();
        ui::DBGrid& g = c.itens ? F().GradeItens() : F().Grade();
        ASSERT_TRUE(g.OnDblClick);
        g.OnDblClick();
        EXPECT_EQ(itens, c.menu);
        QList<siblings::CallRecord> chamadas = gravador->Calls();
        chamadas.removeIf([](const siblings::CallRecord& r) { return r.package == "Mor3Cpr70"; });   // developer hooks
        if (c.pacote) {
            // Should the count be wrong, value(1) names the second call, or gives an empty record
            // when there is none, so building the message cannot go out of range.
            ASSERT_EQ(chamadas.size(), 1) << chamadas.value(1).entry.toStdString();
            EXPECT_EQ(chamadas[0].package, c.pacote);
            EXPECT_EQ(chamadas[0].entry, c.entrada);
            EXPECT_EQ(chamadas[0].args, c.args);
        } else {
            EXPECT_TRUE(chamadas.isEmpty()) << chamadas.value(0).entry.toStdString();
        }
        EXPECT_EQ(Q().FieldByName("CODIGO").AsString().trimmed(), c.produto ? c.produto : "OUTRO");
        db::Query& mov = dmFiscal()->quMov;
        if (c.documento.isEmpty()) {
            EXPECT_FALSE(mov.Active());
        } else {
            ASSERT_TRUE(mov.Active());
            // The keys are listed as document, client, series, operation and location, the same
            // order as in the case table.
            EXPECT_EQ(QStringList({mov.ParamByName("DOCUMENTO").AsString(), mov.ParamByName("COD_CLI").AsString(),
                                   mov.ParamByName("SERIE_DOC").AsString(), mov.ParamByName("OPERACAO_DOC").AsString(),
                                   mov.ParamByName("LOCAL_DOC").AsString()}),
                      c.documento);
        }
        // Only cases of the upper grid are repeated through the popup action, with the recorded
        // items cleared so that the second run is compared on its own.
        if (!c.itens) {
            // the popup's "Abrir Movimento" does the same
            itens.clear();
            abrir->trigger();
            EXPECT_EQ(itens, c.menu);
        }
    }
}

} // namespace
