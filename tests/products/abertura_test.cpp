// The module's components, its open routines and the audit rows of the handler family.
#include "BancoProdutos.h"
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace {

// Checks how the module behind Ug() is wired, what its open routines list and in which order, and
// what its handlers write to the audit. A case inserts its rows with Executa, calls an open
// routine, and reads the dataset back column by column with Coluna. Where a dataset's Tag changes
// the result, the Tag has to be set before the open. The last case turns the trace on and looks in
// the log file for the routines and datasets that ran.
class AberturaDmUG : public BancoProdutos {};

TEST_F(AberturaDmUG, ComponentesNaOrdemEComAsTransacoesDoModulo)
{
    TDmUG& u = Ug();
    // One connection and one transaction serve this whole list, and the datasets stay closed until
    // an open routine is called. The streamed name tells which one failed, since the loop goes on
    // after a failed EXPECT.
    for (db::Query* q : {&u.QuCaracteristicas, &u.quCaracXProd, &u.QuTipoCaract, &u.quReceberBX, &u.quSaidaDocsRef,
                         &u.QuGrade, &u.QuGradeItem, &u.QuSubGrupo, &u.QuCaractPadrao, &u.quTmp, &u.quCidades,
                         &u.QuCidadesAux, &u.QuProdCBQ}) {
        EXPECT_EQ(q->GetDatabase(), &dm->Database1) << q->Name.toStdString();
        EXPECT_EQ(q->GetTransaction(), &dm->IBTransaction1) << q->Name.toStdString();
        EXPECT_FALSE(q->Active()) << q->Name.toStdString();
    }
    EXPECT_EQ(u.quCep.GetDatabase(), nullptr);
    EXPECT_EQ(u.DbCep.SQLDialect, 1);
    EXPECT_EQ(u.DbCep.DefaultTransaction, &u.TransCep);
    // With rec_version a read takes the last committed version of a row that another transaction
    // is changing; nowait reports a lock conflict at once instead of waiting.
    EXPECT_EQ(u.TransCep.Params, (QStringList{"read_committed", "rec_version", "nowait"}));
    // The key is both written and searched for. OLD_TPCODIGO holds the value as it was read, so a
    // row whose TPCODIGO was edited is still found.
    EXPECT_EQ(u.QuTipoCaract.UpdateObject->ModifySQL.join(' '),
              "update AUGC11CT set TPCODIGO = :TPCODIGO, TPDESCRICAO = :TPDESCRICAO, TPORDEM = :TPORDEM "
              "where TPCODIGO = :OLD_TPCODIGO");
    EXPECT_EQ(u.quReceberBX.UpdateObject->DeleteSQL.join(' '),
              "delete from ACRC50BX where NUMERO_DOCUMENTO = :OLD_NUMERO_DOCUMENTO and SEQUENCIA = :OLD_SEQUENCIA "
              "and SITUACAO = :OLD_SITUACAO and CRNOSSONUMERO = :OLD_CRNOSSONUMERO");
    // the joined description is read, never written
    EXPECT_FALSE(u.QuGradeItem.UpdateObject->InsertSQL.join(' ').contains("CARDESCRICAO"));
    EXPECT_EQ(u.QuGradeItem.FieldByName("GRITATIVO").DisplayLabel, "Ativo(S\\N)");
    EXPECT_EQ(u.quSaidaDocsRef.FieldByName("DFRDATA").Visible, false);
    // Unlike the three datasets checked above, this list has no update object and so carries no
    // statements to write rows back.
    EXPECT_EQ(u.QuCaractPadrao.UpdateObject, nullptr);
}

TEST_F(AberturaDmUG, ItensInativosSoComOTagDiferenteDeZero)
{
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    for (const char* c : {"(1, 'AZUL', 'COR', 1)", "(2, 'VERDE', 'COR', 1)", "(3, 'ROXO', 'COR', 1)"})
        Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, CARTIPO, TPCODIGO) values ") + c);
    Executa("insert into AUGC11GR (GRCODIGO, GRSIGLA, GRDESCRICAO, GRATIVO, TPCODIGO) values (1, 'C', 'CORES', 'S', 1)");
    // The three states of GRITATIVO: S, N and null. With Tag 0 just the N row is hidden, so null
    // counts as active; a bare SQL comparison with 'N' would drop the null row too.
    for (const char* i : {"(1, 1, 1, 'S', 1)", "(2, 1, 2, 'N', 2)", "(3, 1, 3, null, 3)"})
        Executa(QString("insert into AUGC11GRIT (GRITCODIGO, GRCODIGO, CARCODIGO, GRITATIVO, GRITORDEM) values ") + i);
    TDmUG& u = Ug();
    u.AbreItemGrade(1);
    EXPECT_EQ(Coluna(u.QuGradeItem, "CARDESCRICAO"), (QStringList{"AZUL", "ROXO"}));
    u.QuGradeItem.Tag = 1;
    u.AbreItemGrade(1);
    EXPECT_EQ(Coluna(u.QuGradeItem, "CARDESCRICAO"), (QStringList{"AZUL", "VERDE", "ROXO"}));
    // The Tag is still 1 here, so the empty result comes from grid 2 having no items.
    u.AbreItemGrade(2);
    EXPECT_TRUE(u.QuGradeItem.IsEmpty());
}

TEST_F(AberturaDmUG, CaracteristicasPelaOrdemDoTipoDepoisDaPropria)
{
    // COR and BRILHO tie at order 2. FOSCO, with an own order of 9, still comes before AZUL with
    // 1, so the types are told apart before the characteristic's own order counts. AZUL and VERDE
    // tie on both and fall back to the description.
    for (const char* t : {"(1, 'COR', 2)", "(2, 'TAMANHO', 1)", "(3, 'BRILHO', 2)"})
        Executa(QString("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values ") + t);
    for (const char* c : {"(1, 'VERDE', 1, 1)", "(2, 'AZUL', 1, 1)", "(3, 'P', 2, 2)", "(4, 'M', 2, 1)",
                          "(5, 'FOSCO', 3, 9)"})
        Executa(QString("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO, CARORDEM) values ") + c);
    TDmUG& u = Ug();
    u.AbreCaracteristicas(-1, -1, "");
    EXPECT_EQ(Coluna(u.QuCaracteristicas, "CARDESCRICAO"), (QStringList{"M", "P", "FOSCO", "AZUL", "VERDE"}));
    // An argument of -1 leaves its filter off. The first argument picks one characteristic by its
    // code, the second all those of a type.
    u.AbreCaracteristicas(-1, 2, "");
    EXPECT_EQ(Coluna(u.QuCaracteristicas, "CARDESCRICAO"), (QStringList{"M", "P"}));
    u.AbreCaracteristicas(3, -1, "");
    EXPECT_EQ(Coluna(u.QuCaracteristicas, "CARDESCRICAO"), QStringList{"P"});
    // the default list ignores the characteristic's own order
    u.AbreCaracteristicasPadrao(-1, 1, "");
    EXPECT_EQ(Coluna(u.QuCaractPadrao, "CARDESCRICAO"), (QStringList{"AZUL", "VERDE"}));
    u.AbreTipoCaracteristicas(-1, "");
    EXPECT_EQ(Coluna(u.QuTipoCaract, "TPDESCRICAO"), (QStringList{"TAMANHO", "BRILHO", "COR"}));
    // The given text takes the place of the default order. Added after it, the codes would come
    // out as 2, 3, 1.
    u.AbreTipoCaracteristicas(-1, " tp.tpcodigo desc");
    EXPECT_EQ(Coluna(u.QuTipoCaract, "TPCODIGO"), (QStringList{"3", "2", "1"}));
}

TEST_F(AberturaDmUG, SubgruposSoDoGrupoDado)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')");
    Executa("insert into ACEC12SG (SGCODIGO, GRCODIGO, SGNUMERO, SGDESCRICAO) values (1, '001', '1', 'PREGOS')");
    Executa("insert into ACEC12SG (SGCODIGO, GRCODIGO, SGNUMERO, SGDESCRICAO) values (2, null, '2', 'SOLTOS')");
    TDmUG& u = Ug();
    // Opening without a group code gives an active but empty dataset: neither all subgroups nor
    // the one whose group is null.
    u.AbreSubGrupo("");
    EXPECT_TRUE(u.QuSubGrupo.Active());
    EXPECT_TRUE(u.QuSubGrupo.IsEmpty());
    u.AbreSubGrupo("001");
    EXPECT_EQ(Coluna(u.QuSubGrupo, "DESCRICAO"), QStringList{"1 - PREGOS"});
    // a code with a quote stays a literal
    u.AbreSubGrupo("0'1");
    EXPECT_TRUE(u.QuSubGrupo.IsEmpty());
}

TEST_F(AberturaDmUG, AuditoriaDeUmaCaracteristicaNovaLevaAChaveSorteada)
{
    Executa("insert into AUGC11CT (TPCODIGO, TPDESCRICAO, TPORDEM) values (1, 'COR', 1)");
    Executa("insert into AUGC11CAR (CARCODIGO, CARDESCRICAO, TPCODIGO) values (6, 'AZUL', 1)");
    TDmUG& u = Ug();
    u.AbreCaracteristicas(-1, -1, "");
    u.QuCaracteristicas.Tag = 1;
    u.QuCaracteristicas.Insert();
    u.QuCaracteristicas.FieldByName("CARDESCRICAO").SetAsString("VERDE");
    u.QuCaracteristicas.Post();
    EXPECT_EQ(Valor("select CARCODIGO from AUGC11CAR where CARDESCRICAO = 'VERDE'").toInt(), 7);
    // The audit text is built once the key is known, so the 7 that follows the stored 6 appears in
    // the action and in the key column. A new row is logged with the word Alterou as well.
    EXPECT_EQ(Auditoria(), QStringList{"Alterou Categoria 7| NOME:VERDE|AUGC11CAR|7"});
    EXPECT_EQ(Valor("select USUARIO from ARQLOG").toString(), "SYSDBA");
}

TEST_F(AberturaDmUG, ExclusaoDeSubgrupoGravaCodigoEDescricao)
{
    Executa("insert into ACEC1201 (CODIGO, DESCRICAO) values ('001', 'FERRAGENS')");
    Executa("insert into ACEC12SG (SGCODIGO, GRCODIGO, SGNUMERO, SGDESCRICAO) values (5, '001', '1', 'PARAFUSOS')");
    TDmUG& u = Ug();
    u.AbreSubGrupo("001");
    u.QuSubGrupo.Delete();
    EXPECT_EQ(Conta("ACEC12SG"), 0);
    // After the delete the row can't be read any more, so its code and description are kept in
    // this variable. The audit row ends its action with the same text and leaves its key empty.
    EXPECT_EQ(sCodigoExcluido, "5/PARAFUSOS");
    EXPECT_EQ(Auditoria(), QStringList{"Deletou SubGrupo 5/PARAFUSOS||ACEC12SG|"});
}

TEST_F(AberturaDmUG, FalhaAoAbrirOsCodigosDeBarrasAvisaESegue)
{
    // a product code longer than a statement's text may hold: the engine refuses the statement
    errosEsperados = 1;
    // The routine handles the engine's error itself: the caller gets no exception, just one
    // message and a closed dataset, so Active() is what tells success from failure.
    EXPECT_NO_THROW(Ug().AbreCBQ(QString(40000, 'X')));
    ASSERT_EQ(tela->MessageTexts().size(), 1);
    EXPECT_TRUE(tela->LastMessage().startsWith("Falha ao abrir dados do Código de barras X Quantidades\r"));
    EXPECT_FALSE(Ug().QuProdCBQ.Active());
}

TEST_F(AberturaDmUG, CodigosDeBarrasDoProdutoPelaQuantidade)
{
    // The quantity 12 is inserted before the 6, so the expected 7892, 7891 can't come from the
    // insertion order.
    for (const char* r : {"(1, '000001', '7891', 12)", "(2, '000001', '7892', 6)", "(3, '000002', '7893', 1)"})
        Executa(QString("insert into ACEC11CBQ (CBQCODIGO, PRCODIGO, CBQEAN, CBQQUANTIDADE) values ") + r);
    Ug().AbreCBQ("000001");
    EXPECT_EQ(Coluna(Ug().QuProdCBQ, "CBQEAN"), (QStringList{"7892", "7891"}));
    EXPECT_EQ(Ug().QuProdCBQ.FieldByName("CBQQUANTIDADE").DisplayText(), "12");
    // Without a product code the filter is dropped and the row of product 000002 is listed too,
    // the opposite of AbreSubGrupo, which then lists nothing.
    Ug().AbreCBQ("");
    EXPECT_EQ(Ug().QuProdCBQ.RecordCount(), 3);
    EXPECT_TRUE(tela->MessageTexts().isEmpty());
}

TEST_F(AberturaDmUG, AberturasNoRastroComAInstrucaoLinhaALinha)
{
    // The flag is global, so it is on just around the two calls and off again before the log file
    // is read.
    bGravaLog = true;
    Ug().AbreSubGrupo("001");
    Ug().CarregaCidadeCombo();
    bGravaLog = false;
    QFile f(ArquivoLogAtual());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rastro = QString::fromUtf8(f.readAll());
    for (const char* trecho : {"[TDmUG.AbreSubGrupo]", "[QuSubGrupoOpen]", "[tdmGlobal.CarregaCidade]", "[quCidadesOpen]",
                               "[QuCidadesAuxOpen]", "***INICIO", "***FIM"})
        EXPECT_TRUE(rastro.contains(trecho)) << trecho;
    // The condition that is true for all rows lets the group filter be appended as a line starting
    // with "and". The comparison is exact, down to the blanks at both ends of a line.
    EXPECT_EQ(Ug().QuSubGrupo.SQL,
              (QStringList{" Select sg.*, ", " sg.SGNUMERO||' - '||sg.SGDESCRICAO as Descricao ", " from ACEC12SG sg ",
                           " Where 1=1 ", " and sg.grcodigo ='001'", " order by sg.sgnumero, sg.sgdescricao "}));
}

} // namespace
